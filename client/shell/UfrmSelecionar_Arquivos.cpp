/*
 * Offers the files of a folder that match a mask in one list and gathers the user's choice in a
 * second. On show, FormShow splits Path_Arquivos into folder and mask and fills the first list;
 * the arrow buttons and double clicks then copy names to the second list or take them off it. The
 * second list is itself the result: Arquivos_Selecionados reads it, and reject empties it, so a
 * cancelled dialog yields no names. Handlers that change it also refresh the total below.
 */
#include "client/shell/UfrmSelecionar_Arquivos.h"

#include "platform/widgets/FormBuilder.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLabel *textoAfundado(vx::FormBuilder &form, const QString &nome)
{
    QLabel *texto = form.label(nome, QString());
    texto->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return texto;
}

// The plural text brings its own leading space: 3 gives "3 Arquivos Encontrados", while the
// singular already contains its number.
QString contagem(int quantidade, const QString &nenhum, const QString &singular, const QString &plural)
{
    if (quantidade == 0)
        return nenhum;
    if (quantidade == 1)
        return singular;
    return QString::number(quantidade) + plural;
}

// The item the user highlighted: a list may hold a current item nobody selected (the first
// row gets it with the focus).
QListWidgetItem *destacado(const QListWidget *lista)
{
    QListWidgetItem *atual = lista->currentItem();
    return atual && atual->isSelected() ? atual : nullptr;
}

} // namespace

// The flags leave out the close button, so the dialog ends through Ok, Cancelar or the Esc key,
// which QDialog treats as a reject.
TfrmSelecionar_Arquivo::TfrmSelecionar_Arquivo(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSelecionar_Arquivo"));
    setWindowTitle(QStringLiteral("Selecionar Arquivos"));

    vx::FormBuilder form(this);
    stxtPath = textoAfundado(form, QStringLiteral("stxtPath"));
    auto listas = form.row();
    flboxArquivos = listas.add<QListWidget>(QStringLiteral("flboxArquivos"), nullptr, QStringLiteral("Arquivos"));

    // The four arrows get a widget and builder of their own, so that they enter the row as one
    // block between the two lists.
    auto *setas = new QWidget;
    vx::FormBuilder botoes(setas);
    btnMail_Selecionar = botoes.button(QStringLiteral("btnMail_Selecionar"), QStringLiteral(">"),
                                       [this] { btnMail_SelecionarClick(); });
    btnMail_Selecionar_Todos = botoes.button(QStringLiteral("btnMail_Selecionar_Todos"), QStringLiteral(">>"),
                                             [this] { btnMail_Selecionar_TodosClick(); });
    btnMail_Remover = botoes.button(QStringLiteral("btnMail_Remover"), QStringLiteral("<"), [this] { btnMail_RemoverClick(); });
    btnMail_Remover_Todos = botoes.button(QStringLiteral("btnMail_Remover_Todos"), QStringLiteral("<<"),
                                          [this] { btnMail_Remover_TodosClick(); });
    botoes.stretch();
    listas.add<QWidget>(QStringLiteral("pnBotoes"), setas);

    lboxSelecionado =
        listas.add<QListWidget>(QStringLiteral("lboxSelecionado"), nullptr, QStringLiteral("Arquivos Selecionados"));

    auto totais = form.row();
    stxtTotalArqsEncontrados = textoAfundado(totais, QStringLiteral("stxtTotalArqsEncontrados"));
    stxtTotalArqsSelecionados = textoAfundado(totais, QStringLiteral("stxtTotalArqsSelecionados"));

    auto fim = form.row();
    fim.stretch();
    // Despite its name this is the Ok button: it accepts the dialog and filters nothing.
    btnFiltrar = fim.button(QStringLiteral("btnFiltrar"), QStringLiteral("Ok"), [this] { accept(); });
    btnCancelar = fim.button(QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"), [this] { reject(); });

    // The clicked item is ignored because the button handlers work from the highlighted row, which
    // the double click has just set.
    QObject::connect(flboxArquivos, &QListWidget::itemDoubleClicked, this,
                     [this](QListWidgetItem *) { btnMail_SelecionarClick(); });
    QObject::connect(lboxSelecionado, &QListWidget::itemDoubleClicked, this,
                     [this](QListWidgetItem *) { btnMail_RemoverClick(); });

    resize(560, 360);
}

TfrmSelecionar_Arquivo::Pasta_Mascara TfrmSelecionar_Arquivo::Separar_Pasta_Mascara(const QString &Texto)
{
    // A parameter may name a folder under the user's home as "~/...".
    const QString Caminho = Texto.startsWith(QLatin1String("~/")) ? QDir::homePath() + Texto.mid(1) : Texto;
    // A last part without a wildcard is taken as a folder, even when it looks like a file name
    // such as "a.txt".
    if (!Termina_em_Mascara(Caminho))
        return {Caminho, QStringLiteral("*.ARQ")};
    // Both kinds of slash are accepted, and the one furthest right divides folder from mask.
    const qsizetype barra = std::max(Caminho.lastIndexOf(QLatin1Char('/')), Caminho.lastIndexOf(QLatin1Char('\\')));
    return {barra < 0 ? QStringLiteral(".") : Caminho.left(barra), Caminho.mid(barra + 1)};
}

bool TfrmSelecionar_Arquivo::Termina_em_Mascara(const QString &Caminho)
{
    // Only the part after the last slash counts, so a wildcard in a folder name makes no mask.
    // Without a slash barra is -1, and mid(0) takes the whole text.
    const qsizetype barra = std::max(Caminho.lastIndexOf(QLatin1Char('/')), Caminho.lastIndexOf(QLatin1Char('\\')));
    const QString ultima = Caminho.mid(barra + 1);
    return ultima.contains(QLatin1Char('*')) || ultima.contains(QLatin1Char('?'));
}

// The entries are bare file names; a caller that opens them has to add the folder from
// Path_Arquivos.
QStringList TfrmSelecionar_Arquivo::Arquivos_Selecionados() const
{
    QStringList nomes;
    for (int i = 0; i < lboxSelecionado->count(); ++i)
        nomes << lboxSelecionado->item(i)->text();
    return nomes;
}

// Cancelar and Esc both come through here. The list is emptied before the dialog closes, so a
// caller that ignores the result code still gets no files.
void TfrmSelecionar_Arquivo::reject()
{
    lboxSelecionado->clear();
    Atualizar_Total_Selecionados();
    QDialog::reject();
}

void TfrmSelecionar_Arquivo::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TfrmSelecionar_Arquivo::FormShow()
{
    // Centred on the desktop rather than on the owner.
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());

    flboxArquivos->clear();
    // An empty path lists nothing; splitting it would give an empty folder name, which QDir takes
    // as the current directory.
    if (!Path_Arquivos.isEmpty()) {
        const Pasta_Mascara caminho = Separar_Pasta_Mascara(Path_Arquivos);
        // Without QDir::CaseSensitive: the mills send ".TXT" and ".txt" alike. "*.*" is every
        // file, also a name without a dot (as the EDI mailboxes leave them), which QDir's "*.*"
        // would not list.
        const QString mascara = caminho.Mascara == QLatin1String("*.*") ? QStringLiteral("*") : caminho.Mascara;
        // Subfolders are left out, and a folder that does not exist gives an empty list, shown as
        // "Nenhum Arquivo Encontrado".
        flboxArquivos->addItems(QDir(caminho.Pasta).entryList({mascara}, QDir::Files, QDir::Name));
    }
    stxtTotalArqsEncontrados->setText(contagem(flboxArquivos->count(), QStringLiteral("Nenhum Arquivo Encontrado"),
                                               QStringLiteral("1 Arquivo Encontrado"), QStringLiteral(" Arquivos Encontrados")));
    stxtPath->setText(Path_Arquivos);
    // The total's label is built empty, so it needs its first text here, before the user has
    // picked anything.
    Atualizar_Total_Selecionados();
}

// Nothing happens without a highlighted row, and a name already chosen is not added twice. The
// name also stays in the first list.
void TfrmSelecionar_Arquivo::btnMail_SelecionarClick()
{
    const QListWidgetItem *atual = destacado(flboxArquivos);
    if (!atual || Arquivo_Ja_Selecionado(atual->text()))
        return;
    lboxSelecionado->addItem(atual->text());
    Atualizar_Total_Selecionados();
}

// Starting from an empty list avoids duplicates without comparing names, and drops whatever was
// chosen before.
void TfrmSelecionar_Arquivo::btnMail_Selecionar_TodosClick()
{
    lboxSelecionado->clear();
    for (int i = 0; i < flboxArquivos->count(); ++i)
        lboxSelecionado->addItem(flboxArquivos->item(i)->text());
    Atualizar_Total_Selecionados();
}

void TfrmSelecionar_Arquivo::btnMail_RemoverClick()
{
    // takeItem hands ownership of the item to the caller, so it must be deleted here or it would
    // leak.
    if (QListWidgetItem *atual = destacado(lboxSelecionado))
        delete lboxSelecionado->takeItem(lboxSelecionado->row(atual));
    Atualizar_Total_Selecionados();
}

void TfrmSelecionar_Arquivo::btnMail_Remover_TodosClick()
{
    lboxSelecionado->clear();
    Atualizar_Total_Selecionados();
}

// Names are compared without outer blanks but with case, so "A.txt" and "a.txt" count as two
// files.
bool TfrmSelecionar_Arquivo::Arquivo_Ja_Selecionado(const QString &Arquivo) const
{
    const QString nome = Arquivo.trimmed();
    for (int i = 0; i < lboxSelecionado->count(); ++i)
        if (lboxSelecionado->item(i)->text().trimmed() == nome)
            return true;
    return false;
}

// The count is read from the list each time, so there is no separate counter to keep in step.
void TfrmSelecionar_Arquivo::Atualizar_Total_Selecionados()
{
    stxtTotalArqsSelecionados->setText(contagem(lboxSelecionado->count(), QStringLiteral("Nenhum Arquivo Selecionado"),
                                                QStringLiteral("1 Arquivo Selecionado"), QStringLiteral(" Arquivos Selecionados")));
}
