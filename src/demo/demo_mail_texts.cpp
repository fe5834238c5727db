#include "demo/demo_mail_texts.h"

namespace pm {
namespace {

constexpr MailTexts FRENCH = {
    "fr",
    "Bonjour Elvane,",
    "À très vite,",
    "L'équipe {brand}",
    "Mentions légales",
    "Confidentialité",
    "Conditions générales",
    "Ne plus recevoir les rappels pour ce site",
    "Se désinscrire de tous les e-mails",
    "Vous recevez cet e-mail parce que vous avez un compte {brand}. Vos données servent uniquement au suivi de "
    "votre référencement et ne sont jamais revendues ; vous pouvez y accéder, les corriger ou les supprimer à tout "
    "moment.",
    "© {brand}. Tous droits réservés.",
    "Alerte référencement : 45 jours sans mise à jour",
    "45 jours sans MAJ — une mise à jour (ou le mode auto) suffit.",
    "⚠️ Votre référencement s'essouffle",
    "Votre site <strong>{site}</strong> n'a pas été mis à jour depuis <strong>45 jours</strong> (déjà 1 mises à "
    "jour au total).",
    "Les moteurs de recherche et les IA privilégient les sites actifs : sans signal de mise à jour, vos pages "
    "reculent peu à peu face à celles de vos concurrents.",
    "Activer la mise à jour automatique",
    "En 3 minutes :",
    {"Ouvrez <strong>Mise à jour auto</strong> dans votre espace {brand}.",
     "Choisissez le site et les moteurs à relancer.",
     "Validez : nous soumettons votre site tous les 3 jours, sans rien faire de plus."},
    "Mettre à jour maintenant",
    "La clé du succès SEO",
    "Mettre à jour 1 à 3 fois par semaine : le réflexe qui fait remonter vos pages.",
    "⚡ La clé du succès SEO que la plupart des clients oublient",
    "Votre référencement est lancé, bravo ! Mais un site que les moteurs ne voient plus bouger finit par glisser "
    "dans les résultats.",
    "L'erreur que font 80% des clients",
    "Référencer son site une seule fois, puis l'oublier. Les sites qui progressent envoient un signal de "
    "fraîcheur <strong>1 à 3 fois par semaine</strong> : nouveaux mots-clés, titre retravaillé, description plus "
    "précise.",
    "Pour <strong>{site}</strong>, une mise à jour aujourd'hui suffit à relancer l'indexation sur Google, Bing et "
    "les moteurs IA.",
    {{{"⏱️ 2 minutes", "Le formulaire reprend vos réglages : il suffit de valider."},
      {"🔒 Sans risque", "Votre site n'est jamais modifié : seuls les moteurs sont prévenus."},
      {"📈 Effet rapide", "Les premiers signaux d'indexation arrivent en quelques jours."},
      {"🤖 IA incluses", "ChatGPT, Gemini et Perplexity découvrent aussi vos nouveautés."}}},
    "🔄 Lancer ma Mise à Jour",
};

constexpr MailTexts ENGLISH = {
    "en",
    "Hello Elvane,",
    "Speak soon,",
    "The {brand} team",
    "Legal notice",
    "Privacy",
    "Terms and conditions",
    "Stop receiving reminders for this site",
    "Unsubscribe from all e-mails",
    "You are receiving this e-mail because you have a {brand} account. Your data is used only to follow your "
    "search listings and is never sold; you can access, correct or delete it at any time.",
    "© {brand}. All rights reserved.",
    "Search alert: 45 days without an update",
    "45 days without an update — one update (or auto mode) is all it takes.",
    "⚠️ Your search visibility is running out of steam",
    "Your site <strong>{site}</strong> has not been updated for <strong>45 days</strong> (1 update so far in "
    "total).",
    "Search engines and AI assistants favour active sites: without an update signal, your pages slowly slip behind "
    "your competitors'.",
    "Turn on automatic updates",
    "In 3 minutes:",
    {"Open <strong>Auto update</strong> in your {brand} account.",
     "Choose the site and the engines to submit it to again.",
     "Confirm: we submit your site every 3 days, with nothing more for you to do."},
    "Update now",
    "The key to SEO success",
    "Update 1 to 3 times a week: the habit that lifts your pages.",
    "⚡ The key to SEO success that most customers forget",
    "Your site is now listed, well done! But a site that search engines no longer see changing ends up sliding "
    "down the results.",
    "The mistake 80% of customers make",
    "Submitting their site once, then forgetting about it. Sites that climb send a freshness signal <strong>1 to "
    "3 times a week</strong>: new keywords, a reworked title, a sharper description.",
    "For <strong>{site}</strong>, one update today is enough to restart indexing on Google, Bing and the AI "
    "engines.",
    {{{"⏱️ 2 minutes", "The form keeps your settings: just confirm."},
      {"🔒 No risk", "Your site is never changed: only the engines are notified."},
      {"📈 Quick effect", "The first indexing signals arrive within a few days."},
      {"🤖 AI included", "ChatGPT, Gemini and Perplexity discover your updates too."}}},
    "🔄 Start my update",
};

constexpr MailTexts SPANISH = {
    "es",
    "Hola, Elvane:",
    "¡Hasta pronto!",
    "El equipo de {brand}",
    "Aviso legal",
    "Privacidad",
    "Condiciones generales",
    "No recibir más recordatorios de este sitio",
    "Darme de baja de todos los correos",
    "Recibe este correo porque tiene una cuenta de {brand}. Sus datos solo sirven para el seguimiento de su "
    "posicionamiento y nunca se venden; puede consultarlos, corregirlos o eliminarlos en cualquier momento.",
    "© {brand}. Todos los derechos reservados.",
    "Alerta de posicionamiento: 45 días sin actualizar",
    "45 días sin actualizar: basta con una actualización (o el modo automático).",
    "⚠️ Su posicionamiento está perdiendo fuerza",
    "Su sitio <strong>{site}</strong> no se actualiza desde hace <strong>45 días</strong> (1 actualización en total "
    "hasta ahora).",
    "Los buscadores y las IA dan prioridad a los sitios activos: sin una señal de actualización, sus páginas se van "
    "quedando por detrás de las de su competencia.",
    "Activar la actualización automática",
    "En 3 minutos:",
    {"Abra <strong>Actualización automática</strong> en su cuenta de {brand}.",
     "Elija el sitio y los buscadores a los que quiere volver a enviarlo.",
     "Confirme: enviamos su sitio cada 3 días, sin que tenga que hacer nada más."},
    "Actualizar ahora",
    "La clave del éxito SEO",
    "Actualice de 1 a 3 veces por semana: el hábito que hace subir sus páginas.",
    "⚡ La clave del éxito SEO que la mayoría de los clientes olvida",
    "Su posicionamiento ya está en marcha, ¡enhorabuena! Pero un sitio que los buscadores dejan de ver cambiar "
    "acaba bajando en los resultados.",
    "El error que comete el 80 % de los clientes",
    "Posicionar su sitio una sola vez y olvidarse. Los sitios que progresan envían una señal de frescura <strong>de "
    "1 a 3 veces por semana</strong>: nuevas palabras clave, un título mejorado, una descripción más precisa.",
    "Para <strong>{site}</strong>, basta con una actualización hoy para reactivar la indexación en Google, Bing y "
    "los buscadores de IA.",
    {{{"⏱️ 2 minutos", "El formulario conserva sus ajustes: solo tiene que confirmar."},
      {"🔒 Sin riesgo", "Su sitio nunca se modifica: solo se avisa a los buscadores."},
      {"📈 Efecto rápido", "Las primeras señales de indexación llegan en pocos días."},
      {"🤖 IA incluida", "ChatGPT, Gemini y Perplexity también descubren sus novedades."}}},
    "🔄 Lanzar mi actualización",
};

constexpr MailTexts GERMAN = {
    "de",
    "Hallo Elvane,",
    "Bis bald,",
    "Ihr {brand}-Team",
    "Impressum",
    "Datenschutz",
    "AGB",
    "Keine Erinnerungen mehr für diese Website erhalten",
    "Von allen E-Mails abmelden",
    "Sie erhalten diese E-Mail, weil Sie ein {brand}-Konto haben. Ihre Daten dienen ausschließlich der Betreuung "
    "Ihrer Suchmaschinenpräsenz und werden niemals verkauft; Sie können sie jederzeit einsehen, berichtigen oder "
    "löschen lassen.",
    "© {brand}. Alle Rechte vorbehalten.",
    "SEO-Warnung: 45 Tage ohne Aktualisierung",
    "45 Tage ohne Aktualisierung – ein Update (oder der Automatikmodus) genügt.",
    "⚠️ Ihre Sichtbarkeit verliert an Schwung",
    "Ihre Website <strong>{site}</strong> wurde seit <strong>45 Tagen</strong> nicht aktualisiert (bisher "
    "insgesamt 1 Aktualisierung).",
    "Suchmaschinen und KI-Assistenten bevorzugen aktive Websites: Ohne Aktualisierungssignal fallen Ihre Seiten "
    "nach und nach hinter die Ihrer Mitbewerber zurück.",
    "Automatische Aktualisierung aktivieren",
    "In 3 Minuten:",
    {"Öffnen Sie <strong>Auto-Update</strong> in Ihrem {brand}-Konto.",
     "Wählen Sie die Website und die Suchmaschinen aus, die erneut benachrichtigt werden sollen.",
     "Bestätigen Sie: Wir reichen Ihre Website alle 3 Tage ein, ohne dass Sie noch etwas tun müssen."},
    "Jetzt aktualisieren",
    "Der Schlüssel zum SEO-Erfolg",
    "1- bis 3-mal pro Woche aktualisieren: die Gewohnheit, die Ihre Seiten nach oben bringt.",
    "⚡ Der Schlüssel zum SEO-Erfolg, den die meisten Kunden vergessen",
    "Ihre Website ist bei den Suchmaschinen eingetragen – herzlichen Glückwunsch! Doch eine Website, die sich für "
    "Suchmaschinen nicht mehr verändert, rutscht in den Ergebnissen allmählich ab.",
    "Der Fehler, den 80 % der Kunden machen",
    "Die Website einmal eintragen und dann vergessen. Websites, die aufsteigen, senden <strong>1- bis 3-mal pro "
    "Woche</strong> ein Aktualitätssignal: neue Keywords, ein überarbeiteter Titel, eine genauere Beschreibung.",
    "Für <strong>{site}</strong> genügt heute eine Aktualisierung, um die Indexierung bei Google, Bing und den "
    "KI-Suchmaschinen neu anzustoßen.",
    {{{"⏱️ 2 Minuten", "Das Formular übernimmt Ihre Einstellungen: nur noch bestätigen."},
      {"🔒 Ohne Risiko", "Ihre Website wird nie verändert: Nur die Suchmaschinen werden benachrichtigt."},
      {"📈 Schnelle Wirkung", "Die ersten Indexierungssignale kommen innerhalb weniger Tage."},
      {"🤖 KI inklusive", "Auch ChatGPT, Gemini und Perplexity entdecken Ihre Neuigkeiten."}}},
    "🔄 Mein Update starten",
};

constexpr MailTexts ITALIAN = {
    "it",
    "Ciao Elvane,",
    "A presto,",
    "Il team {brand}",
    "Note legali",
    "Privacy",
    "Condizioni generali",
    "Non ricevere più promemoria per questo sito",
    "Annulla l'iscrizione a tutte le e-mail",
    "Ricevi questa e-mail perché hai un account {brand}. I tuoi dati servono solo a seguire il tuo posizionamento "
    "e non vengono mai ceduti; puoi consultarli, correggerli o cancellarli in qualsiasi momento.",
    "© {brand}. Tutti i diritti riservati.",
    "Avviso SEO: 45 giorni senza aggiornamenti",
    "45 giorni senza aggiornamenti: basta un aggiornamento (o la modalità automatica).",
    "⚠️ Il tuo posizionamento sta perdendo slancio",
    "Il tuo sito <strong>{site}</strong> non viene aggiornato da <strong>45 giorni</strong> (finora 1 "
    "aggiornamento in totale).",
    "I motori di ricerca e le IA premiano i siti attivi: senza un segnale di aggiornamento, le tue pagine scivolano "
    "pian piano dietro a quelle dei concorrenti.",
    "Attiva l'aggiornamento automatico",
    "In 3 minuti:",
    {"Apri <strong>Aggiornamento automatico</strong> nel tuo account {brand}.",
     "Scegli il sito e i motori a cui inviarlo di nuovo.",
     "Conferma: inviamo il tuo sito ogni 3 giorni, senza che tu debba fare altro."},
    "Aggiorna ora",
    "La chiave del successo SEO",
    "Aggiorna da 1 a 3 volte a settimana: l'abitudine che fa salire le tue pagine.",
    "⚡ La chiave del successo SEO che la maggior parte dei clienti dimentica",
    "Il tuo posizionamento è avviato, complimenti! Ma un sito che i motori non vedono più cambiare finisce per "
    "scendere nei risultati.",
    "L'errore che fa l'80% dei clienti",
    "Indicizzare il sito una sola volta e poi dimenticarlo. I siti che crescono inviano un segnale di freschezza "
    "<strong>da 1 a 3 volte a settimana</strong>: nuove parole chiave, un titolo rivisto, una descrizione più "
    "precisa.",
    "Per <strong>{site}</strong>, un aggiornamento oggi basta a rilanciare l'indicizzazione su Google, Bing e i "
    "motori IA.",
    {{{"⏱️ 2 minuti", "Il modulo riprende le tue impostazioni: basta confermare."},
      {"🔒 Senza rischi", "Il tuo sito non viene mai modificato: vengono avvisati solo i motori."},
      {"📈 Effetto rapido", "I primi segnali di indicizzazione arrivano in pochi giorni."},
      {"🤖 IA incluse", "Anche ChatGPT, Gemini e Perplexity scoprono le tue novità."}}},
    "🔄 Avvia il mio aggiornamento",
};

constexpr MailTexts PORTUGUESE = {
    "pt",
    "Olá Elvane,",
    "Até breve,",
    "A equipa {brand}",
    "Aviso legal",
    "Privacidade",
    "Condições gerais",
    "Deixar de receber lembretes para este site",
    "Cancelar a subscrição de todos os e-mails",
    "Recebe este e-mail porque tem uma conta {brand}. Os seus dados servem apenas para acompanhar o seu "
    "posicionamento e nunca são vendidos; pode consultá-los, corrigi-los ou apagá-los a qualquer momento.",
    "© {brand}. Todos os direitos reservados.",
    "Alerta de SEO: 45 dias sem atualização",
    "45 dias sem atualização — basta uma atualização (ou o modo automático).",
    "⚠️ O seu posicionamento está a perder força",
    "O seu site <strong>{site}</strong> não é atualizado há <strong>45 dias</strong> (1 atualização no total até "
    "agora).",
    "Os motores de pesquisa e as IA dão prioridade aos sites ativos: sem um sinal de atualização, as suas páginas "
    "vão ficando atrás das da concorrência.",
    "Ativar a atualização automática",
    "Em 3 minutos:",
    {"Abra <strong>Atualização automática</strong> na sua conta {brand}.",
     "Escolha o site e os motores a que o quer voltar a enviar.",
     "Confirme: enviamos o seu site a cada 3 dias, sem mais nada a fazer."},
    "Atualizar agora",
    "A chave do sucesso em SEO",
    "Atualizar 1 a 3 vezes por semana: o hábito que faz subir as suas páginas.",
    "⚡ A chave do sucesso em SEO que a maioria dos clientes esquece",
    "O seu posicionamento já está em curso, parabéns! Mas um site que os motores deixam de ver mudar acaba por "
    "descer nos resultados.",
    "O erro que 80% dos clientes cometem",
    "Referenciar o site uma única vez e depois esquecê-lo. Os sites que sobem enviam um sinal de frescura "
    "<strong>1 a 3 vezes por semana</strong>: novas palavras-chave, um título revisto, uma descrição mais precisa.",
    "Para <strong>{site}</strong>, uma atualização hoje basta para relançar a indexação no Google, no Bing e nos "
    "motores de IA.",
    {{{"⏱️ 2 minutos", "O formulário mantém as suas definições: basta confirmar."},
      {"🔒 Sem riscos", "O seu site nunca é alterado: só os motores são avisados."},
      {"📈 Efeito rápido", "Os primeiros sinais de indexação chegam em poucos dias."},
      {"🤖 IA incluída", "O ChatGPT, o Gemini e o Perplexity também descobrem as suas novidades."}}},
    "🔄 Lançar a minha atualização",
};

constexpr MailTexts JAPANESE = {
    "ja",
    "Elvane様",
    "今後ともよろしくお願いいたします。",
    "{brand}チーム",
    "法的情報",
    "プライバシー",
    "利用規約",
    "このサイトのリマインダーを受け取らない",
    "すべてのメールの配信を停止する",
    "このメールは、{brand}のアカウントをお持ちの方にお送りしています。お客様のデータは検索エンジン登録の管理にのみ使用し、"
    "第三者に販売することはありません。いつでも閲覧・訂正・削除をご依頼いただけます。",
    "© {brand}. 無断転載を禁じます。",
    "SEOアラート:45日間更新がありません",
    "45日間更新なし — 更新1回(または自動モード)で十分です。",
    "⚠️ 検索での存在感が弱まっています",
    "<strong>{site}</strong> は <strong>45日間</strong> 更新されていません(これまでの更新回数:合計1回)。",
    "検索エンジンやAIアシスタントは、更新が続いているサイトを優先します。更新のシグナルがないと、ページは少しずつ"
    "競合サイトの後ろに下がっていきます。",
    "自動更新を有効にする",
    "3分でできます:",
    {"{brand}のアカウントで<strong>自動更新</strong>を開きます。",
     "サイトと、再送信する検索エンジンを選びます。",
     "確定すると、3日ごとにサイトを自動で送信します。ほかに作業は必要ありません。"},
    "今すぐ更新する",
    "SEO成功のカギ",
    "週1〜3回の更新が、ページを上位に押し上げる習慣です。",
    "⚡ 多くのお客様が見落としているSEO成功のカギ",
    "検索エンジンへの登録が始まりました。おめでとうございます!ただし、検索エンジンから見て変化のないサイトは、"
    "次第に検索結果で順位を落としてしまいます。",
    "80%のお客様がしてしまう失敗",
    "サイトを一度登録したら、そのまま放置してしまうことです。順位が上がるサイトは、<strong>週1〜3回</strong>、"
    "新しいキーワードや見直したタイトル、より的確な説明文で鮮度のシグナルを送っています。",
    "<strong>{site}</strong> なら、今日1回更新するだけで、Google、Bing、AI検索エンジンでのインデックス登録が再開されます。",
    {{{"⏱️ 2分", "フォームには設定が保存されているので、確定するだけです。"},
      {"🔒 リスクなし", "サイト自体は一切変更されません。検索エンジンに通知するだけです。"},
      {"📈 すぐに効果", "数日以内に最初のインデックス登録のシグナルが届きます。"},
      {"🤖 AIにも対応", "ChatGPT、Gemini、Perplexityにも新しい情報が届きます。"}}},
    "🔄 更新を開始する",
};

constexpr MailTexts HEBREW = {
    "he",
    "שלום Elvane,",
    "נתראה בקרוב,",
    "צוות {brand}",
    "מידע משפטי",
    "פרטיות",
    "תנאי שימוש",
    "הפסקת התזכורות עבור אתר זה",
    "ביטול ההרשמה לכל הדיוורים",
    "קיבלתם הודעה זו כי יש לכם חשבון {brand}. הנתונים שלכם משמשים רק למעקב אחר הקידום שלכם ולעולם אינם נמכרים; "
    "תוכלו לעיין בהם, לתקן אותם או למחוק אותם בכל עת.",
    "© {brand}. כל הזכויות שמורות.",
    "התראת קידום: 45 ימים ללא עדכון",
    "45 ימים ללא עדכון — מספיק עדכון אחד (או מצב אוטומטי).",
    "⚠️ החשיפה של האתר שלכם נחלשת",
    "האתר <strong>{site}</strong> לא עודכן כבר <strong>45 ימים</strong> (עד כה עדכון אחד בסך הכול).",
    "מנועי חיפוש ועוזרי בינה מלאכותית מעדיפים אתרים פעילים: בלי אות עדכון, הדפים שלכם נסוגים בהדרגה אל מאחורי "
    "המתחרים.",
    "הפעלת עדכון אוטומטי",
    "תוך 3 דקות:",
    {"פתחו את <strong>עדכון אוטומטי</strong> בחשבון {brand} שלכם.",
     "בחרו את האתר ואת המנועים שאליהם לשלוח אותו שוב.",
     "אשרו: נשלח את האתר שלכם כל 3 ימים, בלי שתצטרכו לעשות דבר נוסף."},
    "עדכון עכשיו",
    "המפתח להצלחה בקידום אתרים",
    "לעדכן 1 עד 3 פעמים בשבוע: ההרגל שמקפיץ את הדפים שלכם.",
    "⚡ המפתח להצלחה בקידום שרוב הלקוחות שוכחים",
    "הקידום שלכם כבר יצא לדרך, כל הכבוד! אבל אתר שמנועי החיפוש כבר לא רואים בו שינויים מחליק בהדרגה בתוצאות.",
    "הטעות ש-80% מהלקוחות עושים",
    "לרשום את האתר פעם אחת ולשכוח ממנו. אתרים שמטפסים שולחים אות רעננות <strong>1 עד 3 פעמים בשבוע</strong>: "
    "מילות מפתח חדשות, כותרת משופרת, תיאור מדויק יותר.",
    "עבור <strong>{site}</strong>, עדכון אחד היום מספיק כדי להפעיל מחדש את האינדוקס ב-Google, ב-Bing ובמנועי "
    "הבינה המלאכותית.",
    {{{"⏱️ 2 דקות", "הטופס שומר את ההגדרות שלכם: רק לאשר."},
      {"🔒 ללא סיכון", "האתר שלכם לעולם לא משתנה: רק המנועים מקבלים הודעה."},
      {"📈 השפעה מהירה", "אותות האינדוקס הראשונים מגיעים תוך ימים ספורים."},
      {"🤖 כולל בינה מלאכותית", "גם ChatGPT, Gemini ו-Perplexity מגלים את החידושים שלכם."}}},
    "🔄 להפעלת העדכון שלי",
};

constexpr const MailTexts* ALL[] = {&FRENCH, &ENGLISH, &SPANISH, &GERMAN, &ITALIAN, &PORTUGUESE, &JAPANESE, &HEBREW};

}  // namespace

const MailTexts& mail_texts(std::string_view lang) {
    for (const MailTexts* texts : ALL)
        if (texts->lang == lang) return *texts;
    return FRENCH;
}

}  // namespace pm
