// The start-up benchmark's anchor: the login screen's elements drawn by the
// smallest program that can draw them. One QML text, Qt Quick only, at
// 1280×800: the gradient panel with the product mark, heading and body
// text in Inter (the system's fonts-inter) at the screen's sizes, a card
// with a soft shadow holding two text fields and a gradient button. Prints
// "first-frame" at its first frame and quits, as startup_empty_window does.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include "first_frame.h"

namespace {

// The soft shadow is a few widening, fading rounded rectangles behind the
// card: what Qt Quick alone offers on both renderers.
constexpr const char* kScreen = R"(
import QtQuick
Window {
    width: 1280; height: 800; visible: true
    color: "#F8FAFC"
    Rectangle {
        id: panel
        width: parent.width * 0.46; height: parent.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#312E81" }
            GradientStop { position: 0.45; color: "#4F46E5" }
            GradientStop { position: 0.75; color: "#7C3AED" }
            GradientStop { position: 1; color: "#B12FAB" }
        }
        Image { x: 56; y: 56; width: 46; height: 46; source: "file://" + mark; sourceSize: Qt.size(46, 46) }
        Text { x: 112; y: 66; text: "Pivomark"; color: "white"; font { family: "Inter"; pixelSize: 18; weight: Font.Bold } }
        Text {
            x: 56; y: 260; width: panel.width - 112; wrapMode: Text.WordWrap; color: "white"
            text: "Votre visibilité sur les moteurs de recherche et les IA"
            font { family: "Inter"; pixelSize: 34; weight: Font.Bold }
        }
        Text {
            x: 56; y: 420; width: panel.width - 112; wrapMode: Text.WordWrap; color: "#E0E7FF"
            text: "Suivez vos sites, vos positions et vos visiteurs au même endroit, chaque jour."
            font { family: "Inter"; pointSize: 10.875 }
        }
    }
    Item {
        id: card
        x: panel.width + (parent.width - panel.width - 420) / 2; y: 220
        width: 420; height: 330
        Repeater {
            model: 6
            Rectangle {
                required property int index
                x: -index * 4; y: 8 - index * 3
                width: card.width + index * 8; height: card.height + index * 8
                radius: 18 + index * 4
                color: Qt.rgba(0.06, 0.09, 0.16, 0.025)
            }
        }
        Rectangle { anchors.fill: parent; radius: 18; color: "white"; border { width: 1; color: "#E2E8F0" } }
        Column {
            x: 18; y: 18; width: card.width - 36; spacing: 13
            Text { text: "Connectez-vous"; color: "#0F172A"; font { family: "Inter"; pixelSize: 19; weight: Font.ExtraBold } }
            Text { text: "Avec l'e-mail et le mot de passe de votre compte."; color: "#475569"; font { family: "Inter"; pointSize: 9.375 } }
            Repeater {
                model: ["Adresse e-mail", "Mot de passe"]
                Rectangle {
                    required property string modelData
                    width: parent.width; height: 44; radius: 10
                    color: "#F8FAFC"; border { width: 1; color: "#CBD5E1" }
                    TextInput {
                        x: 14; width: parent.width - 28; anchors.verticalCenter: parent.verticalCenter
                        font { family: "Inter"; pixelSize: 14 }
                        Text { visible: !parent.text; text: modelData; color: "#94A3B8"; font: parent.font }
                    }
                }
            }
            Rectangle {
                width: parent.width; height: 46; radius: 12
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#4F46E5" }
                    GradientStop { position: 1; color: "#7C3AED" }
                }
                Text {
                    anchors.centerIn: parent; text: "Se connecter"; color: "white"
                    font { family: "Inter"; pointSize: 10.875; weight: Font.DemiBold }
                }
            }
        }
    }
}
)";

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("mark"), QStringLiteral(PM_MARK_FILE));
    QQmlComponent component(&engine);
    component.setData(kScreen, QUrl());
    return run_to_first_frame(component);
}
