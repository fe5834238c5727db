import QtQuick
import QtTest
import Pivomark

// The window's five confirmations: texts, icon, busy state, what cancel and
// confirm do, and Escape closing one question per press.
Item {
    id: root

    AppWindow {
        id: win
        visible: true
    }

    SignalSpy { id: spy; target: UiState }

    TestCase {
        name: "ConfirmOverlays"
        when: windowShown

        function reset() {
            UiState.ui_lang = "fr"
            UiState.delete_site_id = 0
            UiState.validate_cancellation_open = false
            UiState.validate_cancellation_busy = false
            UiState.cancellation_request_open = false
            UiState.cancel_subscription_site = ""
            UiState.cancel_job_confirm_open = false
            UiState.account_menu_open = false
            UiState.delete_site_label = ""
            UiState.delete_site_busy = false
            UiState.majauto_busy_url = ""
            UiState.process_action_busy = false
            UiState.client_session_email = ""
        }
        function init() { reset() }
        function cleanupTestCase() { reset() }
        function dialog_of(layer) { return findChild(win.contentItem, layer).item }
        function press_escape() { return WindowKeys.key_pressed(Qt.Key_Escape, Qt.NoModifier) }

        readonly property var rows: [
            { tag: "delete", layer: "layer_delete_site", signal_name: "delete_site",
              open: function() { UiState.delete_site_label = "exemple.fr"; UiState.delete_site_id = 7 },
              is_open: function() { return UiState.delete_site_id !== 0 },
              busy: function(b) { UiState.delete_site_busy = b },
              title: "Supprimer ce site de votre compte ?", confirm: "Supprimer", icon: "trash_2",
              message: "exemple.fr\n\nLe site sera retiré de vos référencements. Cette action est définitive." },
            { tag: "validation", layer: "layer_validate_cancellation", signal_name: "confirm_client_cancellation",
              open: function() { UiState.client_session_email = "client@exemple.fr"; UiState.validate_cancellation_open = true },
              is_open: function() { return UiState.validate_cancellation_open },
              busy: function(b) { UiState.validate_cancellation_busy = b },
              title: "Valider la résiliation et notifier le client ?", confirm: "Valider la résiliation", icon: "triangle_alert",
              message: "Compte : client@exemple.fr\n\nLa demande passe à « validée », un message est ajouté dans son Support et un e-mail de confirmation lui est envoyé (comme sur le site). Sa licence reste active jusqu'à l'échéance." },
            { tag: "subscription", layer: "layer_cancel_subscription", signal_name: "cancel_majauto_subscription",
              open: function() { UiState.cancel_subscription_site = "boutique.fr" },
              is_open: function() { return UiState.cancel_subscription_site !== "" },
              busy: function(b) { UiState.majauto_busy_url = b ? "boutique.fr" : "" },
              title: "Confirmer l'annulation", confirm: "Oui, annuler l'abonnement", icon: "triangle_alert",
              message: "Voulez-vous vraiment annuler l'abonnement pour ce site ?\nboutique.fr\n\nL'annulation prendra effet immédiatement et stoppera les futures mises à jour automatiques." },
            { tag: "job", layer: "layer_cancel_job", signal_name: "cancel_process",
              open: function() { UiState.cancel_job_confirm_open = true },
              is_open: function() { return UiState.cancel_job_confirm_open },
              busy: function(b) { UiState.process_action_busy = b },
              title: "Annuler le traitement en cours ?", confirm: "Annuler le traitement", icon: "triangle_alert",
              message: "Les étapes déjà réalisées seront perdues et le traitement sera arrêté immédiatement." },
        ]

        function test_texts_data() { return rows }
        function test_texts(row) {
            row.open()
            var d = dialog_of(row.layer)
            verify(d !== null)
            compare(d.title, row.title)
            compare(d.confirm_text, row.confirm)
            compare(d.icon, Icons[row.icon])
            compare(d.message, row.message)
            compare(d.width, win.width)
            compare(d.height, win.height)
        }

        function test_cancel_closes_and_confirm_raises_data() { return rows }
        function test_cancel_closes_and_confirm_raises(row) {
            row.open()
            spy.clear()
            spy.signalName = row.signal_name
            dialog_of(row.layer).confirm()
            compare(spy.count, 1)
            verify(row.is_open(), "confirm leaves the question to its handler")
            dialog_of(row.layer).cancel()
            verify(!row.is_open())
        }

        function test_busy_flag_reaches_the_dialog_data() { return rows }
        function test_busy_flag_reaches_the_dialog(row) {
            row.open()
            row.busy(true)
            compare(dialog_of(row.layer).busy, true)
            mouseClick(win.contentItem, 5, 5)
            verify(row.is_open(), "a scrim click while busy keeps the question")
            row.busy(false)
            mouseClick(win.contentItem, 5, 5)
            verify(!row.is_open(), "and closes it otherwise")
        }

        // The licence cancellation request: the shared confirmation with its
        // question and button; either answer closes it.
        function test_cancellation_request_data() {
            return [{ tag: "cancel", answer: "cancel" }, { tag: "confirm", answer: "confirm" }]
        }
        function test_cancellation_request(row) {
            UiState.cancellation_request_open = true
            var d = dialog_of("layer_cancellation_request")
            verify(d !== null)
            compare(d.title, "Demander la résiliation de votre licence ?")
            compare(d.confirm_text, "Demander la résiliation")
            compare(d.icon, Icons.triangle_alert)
            compare(d.message, "")
            compare([d.width, d.height], [win.width, win.height])
            d[row.answer]()
            verify(!UiState.cancellation_request_open)
        }

        function test_language_switch_retranslates() {
            UiState.cancel_job_confirm_open = true
            UiState.ui_lang = "en"
            var d = dialog_of("layer_cancel_job")
            verify(d.title !== "Annuler le traitement en cours ?")
            compare(d.title, Tr.t("Annuler le traitement en cours ?"))
            compare(d.confirm_text, Tr.t("Annuler le traitement"))
        }

        function test_english_texts_data() {
            return [
                { tag: "delete", layer: "layer_delete_site", open: rows[0].open,
                  title: "Remove this site from your account?", confirm: "Delete",
                  message: "exemple.fr\n\nThe site will be removed from your submissions. This cannot be undone." },
                { tag: "validation", layer: "layer_validate_cancellation", open: rows[1].open,
                  title: "Approve the cancellation and notify the customer?", confirm: "Approve cancellation",
                  message: "Account: client@exemple.fr\n\nThe request is marked as “approved”, a message is added to the customer's Support thread and a confirmation e-mail is sent (same as on the website). The license stays active until its end date." },
                { tag: "subscription", layer: "layer_cancel_subscription", open: rows[2].open,
                  title: "Confirm cancellation", confirm: "Yes, cancel the subscription",
                  message: "Are you sure you want to cancel the subscription for this site?\nboutique.fr\n\nCancellation takes effect immediately and stops all future auto-updates." },
                { tag: "job", layer: "layer_cancel_job", open: rows[3].open,
                  title: "Cancel the running job?", confirm: "Cancel job",
                  message: "Steps already completed will be lost and the job will stop immediately." },
            ]
        }
        function test_english_texts(row) {
            UiState.ui_lang = "en"
            row.open()
            var d = dialog_of(row.layer)
            verify(d !== null)
            compare(d.title, row.title)
            compare(d.confirm_text, row.confirm)
            compare(d.message, row.message)
        }

        function test_escape_closes_one_question_per_press() {
            UiState.cancel_job_confirm_open = true
            UiState.delete_site_id = 3
            UiState.delete_site_busy = true
            UiState.validate_cancellation_open = true
            UiState.validate_cancellation_busy = true
            UiState.account_menu_open = true
            press_escape()
            compare(UiState.delete_site_id, 0, "delete first, even while busy")
            verify(UiState.cancel_job_confirm_open)
            press_escape()
            verify(!UiState.cancel_job_confirm_open)
            press_escape()
            verify(UiState.validate_cancellation_open, "validation kept while busy")
            verify(!UiState.account_menu_open, "the account menu goes instead")
        }
    }
}
