import QtQuick
import QtTest
import Pivomark

// What screen readers and the keyboard meet on the page buttons: their
// label as text and their icon as a picture, no button role anywhere; the
// gradient button takes no focus and no keys.
Item {
    id: root
    width: 800
    height: 400

    Component { id: content_button; ContentButton { text: "Actualiser"; icon: Icons.refresh_cw } }
    Component { id: gradient_button; GradientButton { label: "Ajouter un site"; icon: Icons.circle_plus } }
    Component { id: card_action; SiteCardAction { width: 160; height: 32; wide: true; text: "Mettre à jour"; icon: Icons.refresh_cw } }
    Component { id: help_chip; HelpShortcutCard { text: "Contacter le support"; icon: Icons.headset } }
    Component {
        id: form_end
        Column {
            property alias field: field
            property alias button: button
            spacing: 8
            TextInput { id: field; objectName: "before"; width: 200; height: 20; activeFocusOnTab: true }
            GradientButton { id: button; label: "Lancer"; width: 200 }
            TextInput { objectName: "after"; width: 200; height: 20; activeFocusOnTab: true }
        }
    }

    TestCase {
        name: "ButtonRoles"
        when: windowShown

        // Every item under `item`, itself included.
        function items(item) {
            var out = [item]
            for (var i = 0; i < item.children.length; ++i) out = out.concat(items(item.children[i]))
            return out
        }

        function test_labels_are_text_and_nothing_is_a_button_data() {
            return [
                { tag: "content button", component: content_button, label: "Actualiser" },
                { tag: "gradient button", component: gradient_button, label: "Ajouter un site" },
                { tag: "site card action", component: card_action, label: "Mettre à jour" },
                { tag: "help chip", component: help_chip, label: "Contacter le support" },
            ]
        }
        function test_labels_are_text_and_nothing_is_a_button(row) {
            var b = createTemporaryObject(row.component, root, { x: 20, y: 20 })
            waitForRendering(b)
            var all = items(b)
            var texts = all.filter(function(i) { return i.visible && i.Accessible.role === Accessible.StaticText })
            compare(texts.length, 1, "one text")
            compare(texts[0].Accessible.name, row.label)
            verify(all.some(function(i) { return i.Accessible.role === Accessible.Graphic }), "the icon is a picture")
            compare(all.filter(function(i) { return i.Accessible.role === Accessible.Button }).length, 0)
            compare(b.Accessible.name, "", "the button names nothing of its own")
        }

        function test_the_gradient_button_takes_no_focus_and_no_keys() {
            var form = createTemporaryObject(form_end, root, { x: 20, y: 100 })
            var clicks = 0
            form.button.clicked.connect(function() { clicks++ })
            verify(!form.button.activeFocusOnTab)
            form.field.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            tryVerify(function() { return findChild(form, "after").activeFocus }, 1000, "Tab passes the button by")
            form.button.forceActiveFocus()
            for (var key of [Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter]) keyClick(key)
            compare(clicks, 0, "no key clicks it")
            mouseClick(form.button)
            compare(clicks, 1, "the pointer does")
        }
    }
}
