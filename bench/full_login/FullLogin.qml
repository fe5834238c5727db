import QtQuick

// Every element of the login screen at 1280×800, drawn with Qt Quick alone:
// the welcome panel (gradient, two circles, brand, headline, pitch, three
// feature rows with their icons, footer), and in the form column the pill,
// the two-line gradient headline, the orange card, the divider, the sign-in
// card (title, help line, two fields, remember box and link, button), the
// discovery panel, and the version line. Soft shadows are a few widening,
// fading rounded rectangles, what Qt Quick alone offers on both renderers.
Window {
    id: root
    width: 1280; height: 800; visible: true
    color: "#F1F5F9"

    component Glyph: Image {
        property string name
        sourceSize: Qt.size(width, height)
        source: "file://" + icon_folder + "/" + name + ".svg"
    }
    component SoftShadow: Repeater {
        id: layers
        property Item around
        property real spread: 6
        property color tint: Qt.rgba(0.06, 0.09, 0.16, 0.03)
        model: 5
        Rectangle {
            required property int index
            x: layers.around.x - index * layers.spread / 5
            y: layers.around.y + layers.spread - index * layers.spread / 5
            width: layers.around.width + 2 * index * layers.spread / 5
            height: layers.around.height + 2 * index * layers.spread / 5
            radius: 16 + index * layers.spread / 5
            color: layers.tint
        }
    }
    component Feature: Row {
        property string icon
        property string title
        property string text
        spacing: 14
        Rectangle {
            width: 38; height: 38; radius: 11; color: "#26FFFFFF"
            Glyph { x: 9; y: 9; width: 20; height: 20; name: icon }
        }
        Column {
            width: welcome.width - 2 * 56 - 52
            spacing: 2
            Text { width: parent.width; text: title; color: "white"; font { family: "Inter"; pixelSize: 15; weight: Font.Bold } }
            Text { width: parent.width; wrapMode: Text.WordWrap; text: parent.parent.text; color: "#BFFFFFFF"; font { family: "Inter"; pointSize: 9.75 } }
        }
    }
    component HeadlinePlain: Text { color: "#0F172A"; font { family: "Inter"; pixelSize: 24; weight: Font.Black } }
    component HeadlineGradient: Item {
        id: word
        property string text
        property color from
        property color to
        width: first.implicitWidth; height: first.implicitHeight
        Text { id: first; text: word.text; color: word.from; font { family: "Inter"; pixelSize: 24; weight: Font.Black } }
        Text { text: word.text; color: word.to; opacity: 0.5; font: first.font }
    }
    component Field: Column {
        property string label
        property string hint
        width: parent.width
        spacing: 6
        Text { text: label; color: "#334155"; font { family: "Inter"; pointSize: 9.75; weight: Font.DemiBold } }
        Rectangle {
            width: parent.width; height: 44; radius: 10
            color: "#F8FAFC"; border { width: 1; color: "#CBD5E1" }
            TextInput {
                x: 14; width: parent.width - 28; anchors.verticalCenter: parent.verticalCenter
                font { family: "Inter"; pixelSize: 14 }
                Text { visible: !parent.text; text: hint; color: "#94A3B8"; font: parent.font }
            }
        }
    }

    Item {
        id: welcome
        width: root.width * 0.46; height: root.height
        clip: true
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#312E81" }
                GradientStop { position: 0.45; color: "#4F46E5" }
                GradientStop { position: 0.75; color: "#7C3AED" }
                GradientStop { position: 1; color: "#B12FAB" }
            }
        }
        Rectangle { x: welcome.width - 260; y: -120; width: 420; height: 420; radius: 210; color: "#10FFFFFF" }
        Rectangle { x: -140; y: welcome.height - 220; width: 360; height: 360; radius: 180; color: "#0CFFFFFF" }
        Rectangle {
            x: 56; y: 56; width: 46; height: 46; radius: 13; color: "white"
            Glyph { x: 6; y: 6; width: 34; height: 34; name: "rocket" }
        }
        Text { x: 114; y: 66; text: "Pivomark"; color: "white"; font { family: "Inter"; pixelSize: 18; weight: Font.Bold } }
        Column {
            x: 56; y: 190; width: welcome.width - 112
            spacing: 14
            Text {
                width: parent.width; wrapMode: Text.WordWrap; color: "white"
                text: "Votre référencement,\npiloté depuis votre bureau."
                font { family: "Inter"; pixelSize: 34; weight: Font.Bold }
            }
            Text {
                width: parent.width; wrapMode: Text.WordWrap; color: "#CCFFFFFF"
                text: "Améliorez la visibilité de vos sites sur Google, Bing, Yahoo et les IA génératives, suivez chaque moteur en temps réel et gardez une longueur d'avance."
                font { family: "Inter"; pointSize: 10.875 }
            }
            Item { width: 1; height: 22 }
            Column {
                spacing: 18
                Feature { icon: "zap"; title: "Référencement en quelques clics"; text: "URL, mots-clés, moteurs : le logiciel s'occupe du reste." }
                Feature { icon: "activity"; title: "Progression moteur par moteur"; text: "Suivez chaque étape en direct, mettez en pause ou annulez." }
                Feature { icon: "shield-check"; title: "Vos données restent synchronisées"; text: "Même compte, mêmes sites que sur le logiciel en ligne." }
            }
        }
        Text { x: 56; y: welcome.height - 56 - height; text: "© Pivomark"; color: "#80FFFFFF"; font { family: "Inter"; pointSize: 8.625 } }
    }

    Column {
        id: form
        x: welcome.width + (root.width - welcome.width - 420) / 2; y: 24
        width: 420

        Item {
            width: form.width; height: 36
            Rectangle {
                x: (parent.width - width) / 2; width: pill.implicitWidth + 41; height: 24; radius: 12
                color: "#FFF3E6"; border { width: 1; color: "#FED7AA" }
                Glyph { x: 11; y: 6; width: 12; height: 12; name: "zap" }
                Text {
                    id: pill
                    x: 29; height: 24; verticalAlignment: Text.AlignVCenter
                    text: "NOUVEAU ? LANCEZ-VOUS"; color: "#EA580C"
                    font { family: "Inter"; pointSize: 8.25; weight: Font.ExtraBold }
                }
            }
        }
        // The two lines of the headline as the login draws them: a plain
        // piece and a gradient one side by side, the plain pieces holding
        // the word space between them.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            HeadlinePlain { text: "Votre site en " }
            HeadlineGradient { text: "1ère page"; from: "#4F46E5"; to: "#A855F7" }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            HeadlineGradient { text: "de Google"; from: "#A855F7"; to: "#DB2777" }
            HeadlinePlain { text: " et dans les IA" }
        }
        Item { width: 1; height: 16 }
        Item {
            id: orange
            width: form.width; height: 64
            SoftShadow { around: orange_face; spread: 8; tint: "#16F97316" }
            Rectangle {
                id: orange_face
                width: orange.width; height: orange.height; radius: 16
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#FBBF24" }
                    GradientStop { position: 0.3; color: "#F59E0B" }
                    GradientStop { position: 1; color: "#F97316" }
                }
                Rectangle {
                    x: 12; y: 10; width: 44; height: 44; radius: 13; color: "#38FFFFFF"
                    Glyph { x: 12; y: 12; width: 20; height: 20; name: "rocket" }
                }
                Text {
                    x: 70; height: orange.height; verticalAlignment: Text.AlignVCenter
                    text: "Créer mon compte"; color: "white"; font { family: "Inter"; pixelSize: 18; weight: Font.Black }
                }
                Glyph { x: orange.width - 35; y: 23; width: 17; height: 17; name: "arrow-right" }
            }
        }
        Item {
            width: form.width; height: divider.implicitHeight + 34
            Rectangle { y: divider.y + divider.height / 2; width: divider.x - 12; height: 1; color: "#E2E8F0" }
            Text {
                id: divider
                x: (parent.width - width) / 2; y: 22
                text: "DÉJÀ CLIENT ?"; color: "#94A3B8"; font { family: "Inter"; pointSize: 8.25; weight: Font.ExtraBold }
            }
            Rectangle {
                x: divider.x + divider.width + 12; y: divider.y + divider.height / 2
                width: parent.width - x; height: 1; color: "#E2E8F0"
            }
        }
        Item {
            id: card
            width: form.width; height: fields.implicitHeight + 36
            SoftShadow { around: card_face; spread: 8 }
            Rectangle { id: card_face; width: card.width; height: card.height; radius: 18; color: "white"; border { width: 1; color: "#E2E8F0" } }
            Column {
                id: fields
                x: 18; y: 18; width: card.width - 36; spacing: 13
                Column {
                    width: parent.width; spacing: 2
                    Text { text: "Connectez-vous"; color: "#0F172A"; font { family: "Inter"; pixelSize: 19; weight: Font.ExtraBold } }
                    Text { text: "Avec l'e-mail et le mot de passe de votre compte."; color: "#475569"; font { family: "Inter"; pointSize: 9.375 } }
                }
                Field { label: "Adresse mail"; hint: "vous@exemple.fr" }
                Field { label: "Mot de passe"; hint: "Votre mot de passe" }
                Row {
                    width: parent.width; spacing: 8
                    Rectangle { width: 18; height: 18; radius: 5; color: "white"; border { width: 1.5; color: "#CBD5E1" } }
                    Text {
                        width: parent.width - 26 - forgotten.width; text: "Se souvenir de moi"; color: "#475569"
                        font { family: "Inter"; pointSize: 9.375 }
                    }
                    Text { id: forgotten; text: "Mot de passe oublié ?"; color: "#4F46E5"; font { family: "Inter"; pointSize: 9.375; weight: Font.DemiBold } }
                }
                Item {
                    width: parent.width; height: 48
                    Rectangle { y: 3; width: parent.width; height: 48; radius: 10; color: "#304F46E5" }
                    Rectangle {
                        width: parent.width; height: 48; radius: 10; color: "#4F46E5"
                        Text {
                            anchors.centerIn: parent; text: "Se connecter"; color: "white"
                            font { family: "Inter"; pixelSize: 15; weight: Font.DemiBold }
                        }
                    }
                }
            }
        }
        Item { width: 1; height: 14 }
        Item {
            id: discovery
            width: form.width; height: 56
            SoftShadow { around: discovery_face; spread: 6; tint: "#114F46E5" }
            Rectangle {
                id: discovery_face
                width: discovery.width; height: discovery.height; radius: 16; clip: true
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#312E81" }
                    GradientStop { position: 0.45; color: "#4F46E5" }
                    GradientStop { position: 0.75; color: "#7C3AED" }
                    GradientStop { position: 1; color: "#B12FAB" }
                }
                Rectangle { x: discovery.width - 110; y: -80; width: 170; height: 170; radius: 85; color: "#14FFFFFF" }
                Column {
                    x: 14; anchors.verticalCenter: parent.verticalCenter; spacing: 2
                    Text { text: "MODE DÉCOUVERTE"; color: "#CCFFFFFF"; font { family: "Inter"; pointSize: 7.125; weight: Font.ExtraBold } }
                    Text { text: "Pas encore décidé ?"; color: "white"; font { family: "Inter"; pointSize: 10.875; weight: Font.ExtraBold } }
                }
                Rectangle {
                    x: discovery.width - 12 - width; y: 12; width: try_it.implicitWidth + 47; height: 32; radius: 9; color: "white"
                    Row {
                        anchors.centerIn: parent; spacing: 8
                        Text {
                            id: try_it; height: 32; verticalAlignment: Text.AlignVCenter
                            text: "Essayer le mode découverte"; color: "#4F46E5"
                            font { family: "Inter"; pointSize: 9.375; weight: Font.DemiBold }
                        }
                        Glyph { y: 8.5; width: 15; height: 15; name: "arrow-right" }
                    }
                }
            }
        }
    }
    Text {
        x: root.width - width - 20; y: root.height - 30
        text: "Version 1.0.0"; color: "#94A3B8"; font { family: "Inter"; pointSize: 8.25 }
    }
}
