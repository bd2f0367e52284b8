#include "NameTexts.h"

QString NameTexts::oneLine(const QString &name)
{
    QString shown = name;
    for (QChar &character : shown) {
        const char16_t code = character.unicode();
        // The Control Pictures block holds one for each C0 control and one for DEL.
        if (code < 0x20)
            character = QChar(char16_t(0x2400 + code));
        else if (code == 0x7F)
            character = QChar(char16_t(0x2421));
    }
    return shown;
}
