import QtQuick
import Vocamo.Kit
import Vocamo.Theme

// A one-line text field with an icon and a clear button, as wide as its parent.
Item {
    id: field

    property alias prompt: txtInput.placeholderText
    property alias text: rules.text
    // The characters that may be typed, such as "a-z0-9_". Empty allows every character.
    property alias restrict: rules.allowed
    property string returnKeyLabel: "default"
    property string softKeyboardType: "default"
    property bool displayAsPassword: false
    property alias icon: iconDisplay.text
    // Without one there is no clear button.
    property alias clearIcon: clearButton.text
    readonly property alias txtInput: txtInput

    signal enter
    // The learner edited the text. The clear button does not count.
    signal change

    implicitWidth: parent ? parent.width : txtInput.implicitWidth
    implicitHeight: txtInput.implicitHeight
    opacity: enabled ? 1 : Look.disabledOpacity

    FieldFrame {
        anchors.fill: parent
        focused: txtInput.activeFocus
    }
    Glyph {
        id: iconDisplay

        objectName: "iconDisplay"
        x: Look.gap
        height: field.height
        color: txtInput.activeFocus ? Look.leaf : Look.muted
    }
    // It lies under the whole row, so a tap on the icon also starts typing.
    TextInputSkin {
        id: txtInput

        objectName: "txtInput"
        anchors.fill: parent
        text: rules.text
        leftSpacing: Look.gap + (field.icon ? iconDisplay.width + Look.gap : 0)
        rightSpacing: field.clearIcon ? field.width - clearButton.x : Look.gap
        opacity: 1
        background: null
        echoMode: field.displayAsPassword ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        inputMethodHints: rules.inputMethodHints(field.softKeyboardType)
        EnterKey.type: rules.enterKeyType(field.returnKeyLabel)

        validator: TextInputRules {
            id: rules
        }

        onAccepted: field.enter()
        onTextChanged: rules.adopt(text)
        onTextEdited: {
            if (rules.adopt(text))
                field.change();
        }
    }
    ButtonGlyphAltSkin {
        id: clearButton

        objectName: "clearButton"
        x: field.width - width - Look.smallGap
        height: field.height
        visible: text !== "" && field.text !== ""
        opacity: 1
        focusPolicy: Qt.NoFocus
        labelColor: Look.muted
        Accessible.name: qsTr("Clear")

        onClicked: txtInput.clear()
    }
}
