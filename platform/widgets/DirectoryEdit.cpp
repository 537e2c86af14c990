#include "platform/widgets/DirectoryEdit.h"

#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace vx {

namespace {

// A name filter written in capitals ("Arquivo TXT (*.TXT)", as the Windows desktops it was
// written for match it) with each letter of its patterns as both cases, so the chooser lists
// "efd.txt" too; a filter of lower-case patterns is kept as it is.
QString semDiferencaDeCaixa(const QString &filter)
{
    const qsizetype abre = filter.indexOf(QLatin1Char('('));
    const QString padroes = abre < 0 ? QString() : filter.mid(abre);
    if (padroes.toLower() == padroes)
        return filter;
    QString out = filter.left(abre);
    for (QChar c : padroes) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            out += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

} // namespace

DirectoryEdit::DirectoryEdit(QWidget *parent) : QWidget(parent), edit_(new QLineEdit(this)), button_(new QToolButton(this))
{
    auto *linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(2);
    edit_->setObjectName(QStringLiteral("edtDiretorio"));
    button_->setObjectName(QStringLiteral("btnDiretorio"));
    button_->setText(QStringLiteral("..."));
    setHint(button_, QStringLiteral("Procurar Diretório"));
    button_->setAccessibleName(QStringLiteral("Procurar Diretório"));
    linha->addWidget(edit_, 1);
    linha->addWidget(button_);
    setFocusProxy(edit_);
    QObject::connect(edit_, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (onChange)
            onChange(t);
    });
    onClick(button_, [this] { browse(); });
}

QString DirectoryEdit::text() const { return edit_->text(); }

void DirectoryEdit::setText(const QString &text)
{
    if (edit_->text() != text)
        edit_->setText(text);
}

void DirectoryEdit::setReadOnly(bool on)
{
    readOnly_ = on;
    edit_->setReadOnly(on);
    button_->setEnabled(!on);
}

void DirectoryEdit::setSaveFile(const QString &title, const QString &suffix, const QString &filter)
{
    mode_ = Mode::SaveFile;
    saveTitle_ = title;
    saveSuffix_ = suffix;
    saveFilter_ = filter;
    setHint(button_, title);
    button_->setAccessibleName(title);
}

void DirectoryEdit::setOpenFile(const QString &title, const QString &filter)
{
    setSaveFile(title, QString(), filter);
    mode_ = Mode::OpenFile;
}

void DirectoryEdit::setBrowseHint(const QString &hint)
{
    setHint(button_, hint);
    button_->setAccessibleName(hint);
}

void DirectoryEdit::browse()
{
    if (readOnly_)
        return;
    if (beforeBrowse)
        beforeBrowse();
    const bool arquivo = mode_ != Mode::Folder;
    QFileDialog dialogo(this, arquivo ? saveTitle_ : QStringLiteral("Selecionar Diretório"));
    dialogo.setObjectName(QStringLiteral("dlgDiretorio"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    if (arquivo) {
        if (mode_ == Mode::SaveFile) {
            dialogo.setAcceptMode(QFileDialog::AcceptSave);
            dialogo.setFileMode(QFileDialog::AnyFile);
            dialogo.setDefaultSuffix(saveSuffix_);
        } else {
            // The dialog's own existence check waits for its folder listing, which loads in
            // the background; the chosen file is checked below instead.
            dialogo.setAcceptMode(QFileDialog::AcceptOpen);
            dialogo.setFileMode(QFileDialog::AnyFile);
        }
        const QString filtro = semDiferencaDeCaixa(saveFilter_);
        // Of a widened filter only the caption shows.
        dialogo.setOption(QFileDialog::HideNameFilterDetails, filtro != saveFilter_);
        dialogo.setNameFilter(filtro);
        dialogo.selectFile(QFileInfo(QDir::fromNativeSeparators(edit_->text().trimmed())).fileName());
    } else {
        dialogo.setFileMode(QFileDialog::Directory);
        dialogo.setOption(QFileDialog::ShowDirsOnly, true);
    }
    // Start at the folder of what is typed (a mask such as "*.TXT" is not a folder).
    const QString atual = QDir::fromNativeSeparators(edit_->text().trimmed());
    const QFileInfo info(atual);
    const QString inicio = info.isDir() ? atual : info.path();
    if (!inicio.isEmpty() && inicio != QLatin1String(".") && QFileInfo(inicio).isDir())
        dialogo.setDirectory(inicio);
    else if (!initialFolder_.isEmpty() && QFileInfo(initialFolder_).isDir())
        dialogo.setDirectory(initialFolder_);
    if (showModal(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    if (mode_ == Mode::OpenFile && !QFileInfo(dialogo.selectedFiles().constFirst()).isFile())
        return;
    setText(QDir::toNativeSeparators(dialogo.selectedFiles().constFirst()));
}

} // namespace vx
