#pragma once
// Finding cards: by title, as the title list and the search both do, and by a piece of
// text in their stored fields, as the search does.

#include <QByteArrayView>
#include <QStringList>

#include <array>

namespace qbox::core
{

// The index of the first title equal to this one, letter case disregarded; -1 for none.
qsizetype findTitle(const QStringList& titles, QStringView title);
// The same over `count` titles, titleAt(i) giving the title of index i.
template <class TitleAt> qsizetype findTitle(qsizetype count, TitleAt&& titleAt, QStringView title)
{
    for (qsizetype i = 0; i < count; ++i) {
        if (QStringView(titleAt(i)).compare(title, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Finds a piece of text in a card's stored title or in its stored text, decoded, exactly
// or without regard to letter case, just as QString::contains finds it in the field's
// characters, but on the stored bytes themselves. A field holds only the 256 characters
// of its code page, so each byte is looked up once as the key of its character, letter
// case folded where it is disregarded, and the text becomes a run of such keys.
class TextFinder
{
public:
    TextFinder(QStringView text, Qt::CaseSensitivity cs);

    bool inTitle(QByteArrayView storedTitle) const;
    bool inText(QByteArrayView storedContents) const;

private:
    using Keys = std::array<unsigned char, 256>;
    static constexpr int Lanes = 16;
    static constexpr int MaxStarts = 4;
    // The stored bytes the text can start with, when there are few (none: looked up).
    struct Starts {
        unsigned char bytes[MaxStarts] = {};
        int count = 0;
    };
    Starts startsOf(const Keys& keys) const;
    bool matchesAt(const unsigned char* at, const Keys& keys) const; // past the first
    bool findIn(QByteArrayView field, const Keys& keys, const Starts& starts) const;

    Keys m_titleKeys{}; // stored title byte -> key of its character
    Keys m_textKeys{};  // stored text byte -> key of the character it decodes to
    QByteArray m_text;  // the text as keys
    bool m_nowhere = false; // it holds a character no field can hold
    Starts m_titleStarts;
    Starts m_textStarts;
};

} // namespace qbox::core
