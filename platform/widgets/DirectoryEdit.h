#pragma once
// A folder (or, with setSaveFile / setOpenFile, a file to write or to read) typed or browsed for: a line edit with a "..." button that opens a folder chooser
// through vx::showModal (so tests script it like any modal window). The text is whatever the
// user typed or the chooser returned; onChange runs after each change of it.

#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

namespace vx {

class DirectoryEdit : public QWidget {
public:
    explicit DirectoryEdit(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    void setReadOnly(bool on);
    bool isReadOnly() const { return readOnly_; }

    QLineEdit *lineEdit() const { return edit_; }
    QToolButton *browseButton() const { return button_; }

    // The chooser (a QFileDialog named "dlgDiretorio", folders only) opens on the current
    // text's folder; accepted, its folder replaces the text.
    void browse();

    // Turns the chooser into a save dialog for one file (title, default suffix without the
    // dot, added when the name has none; name filter, one in capitals matched whatever the case): the chosen
    // file's path replaces the text.
    void setSaveFile(const QString &title, const QString &suffix, const QString &filter);
    // Turns the chooser into an open dialog for one existing file (title, name filter as
    // above): the chosen file's path replaces the text.
    void setOpenFile(const QString &title, const QString &filter);
    // The browse button's hint (by default the dialog's title).
    void setBrowseHint(const QString &hint);
    // Where the chooser starts when the text names no existing folder.
    void setInitialFolder(const QString &folder) { initialFolder_ = folder; }

    std::function<void(const QString &text)> onChange;
    // Runs when the chooser is about to open (the button or browse()), before it reads the
    // text: a window proposes the file's name there.
    std::function<void()> beforeBrowse;

private:
    QLineEdit *edit_;
    QToolButton *button_;
    bool readOnly_ = false;
    enum class Mode { Folder, SaveFile, OpenFile };
    Mode mode_ = Mode::Folder;
    QString saveTitle_, saveSuffix_, saveFilter_, initialFolder_;
};

} // namespace vx
