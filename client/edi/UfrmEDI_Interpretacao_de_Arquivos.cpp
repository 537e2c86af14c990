/*
 * Lets the user choose an EDI layout and a set of files, and passes the files one by one to the
 * reader of that layout. The click fills a hidden list from the picker and walks through it; each
 * file is first checked for its transmitter and process by Verificar_Arquivo, then read and stored
 * by a reader object that opens it again by path. The interpreting methods return whether a file
 * was read, and one success is enough to close the window at the end. Folder, customer root and
 * customer name arrive as properties when the window is shown, so they must be set before that.
 */
#include "client/edi/UfrmEDI_Interpretacao_de_Arquivos.h"

#include "client/edi/EDI_Arquivos_RND.h"
#include "client/edi/EDI_Interpretar_Aviso_de_Embarque.h"
#include "client/edi/EDI_Interpretar_Programacao_de_Peca_Material.h"
#include "client/shell/UfrmSelecionar_Arquivos.h"

#include "platform/files/RecordFile.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

namespace {

// The lines of the file whose type (positions 1-3) is Tipo.
int Contar_Registros_do_Arquivo(const vx::RecordFile &Arquivo, const QString &Tipo)
{
    // For lines of types ITP, PE1, PE3, PE1 and FTP, asking for "PE1" gives 2; a file without the
    // type gives 0.
    int total = 0;
    for (const QString &linha : Arquivo.lines())
        if (Campo_RND(linha, 1, 3) == Tipo)
            ++total;
    return total;
}

} // namespace

TfrmEDI_Interpretacao_de_Arquivos::TfrmEDI_Interpretacao_de_Arquivos(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmEDI_Interpretacao_de_Arquivos"));
    setWindowTitle(QStringLiteral("EDI - Interpretação de Arquivos"));
    vx::FormBuilder form(this);
    rbLayout_Interpretacao = form.add(QStringLiteral("rbLayout_Interpretacao"), new vx::DBRadioGroup, QStringLiteral("Selecione o Layout"));
    rbLayout_Interpretacao->setTitle(QStringLiteral("Selecione o Layout"));
    // The index of the caption chosen here is what the click switches on, so the order must match
    // the layout values of the cases; the last caption is the one handled by the default branch.
    rbLayout_Interpretacao->setItems({QStringLiteral("Aviso de Embarque"), QStringLiteral("Programação de Peça / Material"),
                                      QStringLiteral("Programação Diária de Peça / Material")});
    // No layout is chosen at first, and the click refuses to go on while the index is below 0.
    rbLayout_Interpretacao->setItemIndex(-1);
    auto botoes = form.row();
    botoes.stretch();
    btnInterpretar_Layout = botoes.button(QStringLiteral("btnInterpretar_Layout"), QStringLiteral("&Interpretar"),
                                          [this] { btnInterpretar_LayoutClick(); });
    botoes.stretch();
    stxtNome_Arquivo = form.label(QStringLiteral("stxtNome_Arquivo"), QString());
    stxtNome_Arquivo->setAlignment(Qt::AlignCenter);
    stxtArquivoNdeN = form.label(QStringLiteral("stxtArquivoNdeN"), QString());
    pgrsTotalArquivos = form.add<QProgressBar>(QStringLiteral("pgrsTotalArquivos"), nullptr, QStringLiteral("Arquivos"));
    stxtNome_Arquivo_Processado = form.label(QStringLiteral("stxtNome_Arquivo_Processado"), QString());
    pgrsArquivo = form.add<QProgressBar>(QStringLiteral("pgrsArquivo"), nullptr, QStringLiteral("Arquivo"));
    lboxLista_Arquivos = form.add<QListWidget>(QStringLiteral("lboxLista_Arquivos"));
    // The list box is never meant to be seen: it holds the names of the files while the click
    // works through them.
    lboxLista_Arquivos->setVisible(false);
    Mostrar_Progresso(false);
    setMinimumWidth(420);
    adjustSize();
}

void TfrmEDI_Interpretacao_de_Arquivos::showEvent(QShowEvent *event)
{
    // The values are taken over before the base handles the event, so they are in place once the
    // window is visible. The click and the file check depend on them.
    vx::takeProperty(this, "Path_Arquivos_para_Interpretacao", Path_Arquivos_para_Interpretacao);
    vx::takeProperty(this, "Arquivo_Eletronico_Codigo_do_Transmissor", Arquivo_Eletronico_Codigo_do_Transmissor);
    vx::takeProperty(this, "Nome_Fantasia_do_Cliente_Fornecedor", Nome_Fantasia_do_Cliente_Fornecedor);
    QDialog::showEvent(event);
}

void TfrmEDI_Interpretacao_de_Arquivos::btnInterpretar_LayoutClick()
{
    const int layout = rbLayout_Interpretacao->itemIndex();
    if (layout < 0) {
        vx::information(QStringLiteral("Obrigatório selecionar o Layout para interpretação"));
        return;
    }

    lboxLista_Arquivos->clear();
    {
        // The inner block ends the picker's life before the processing starts. Its selection can
        // be read only after showModal returns; when nothing was selected the list stays empty and
        // the click stops below.
        TfrmSelecionar_Arquivo selecao(this);
        selecao.Path_Arquivos = Path_Arquivos_para_Interpretacao;
        vx::showModal(selecao);
        lboxLista_Arquivos->addItems(selecao.Arquivos_Selecionados());
    }
    const int total = lboxLista_Arquivos->count();
    if (total == 0) {
        vx::information(QStringLiteral("Não Existem Arquivos à serem processados !"));
        return;
    }
    stxtNome_Arquivo->setText(total == 1 ? QStringLiteral("1 Arquivo Selecionado para Processamento")
                                         : QString::number(total) + QStringLiteral(" Arquivos Selecionados para Processamento"));

    Mostrar_Progresso(true);
    // The bar starts at 1, not 0: with three files the values 1, 2 and 3 show as 0%, 50% and 100%,
    // so it is full while the last file is still being read.
    pgrsTotalArquivos->setRange(1, total);
    // A range of 0 to 0 would turn the bar into a busy indicator.
    pgrsArquivo->setRange(0, 1);
    pgrsArquivo->setValue(0);
    // An error of a reader leaves the click here, the progress shown and the rest unread.
    bool fechar = false;
    for (int k = 1; k <= total; ++k) {
        const QString arquivo = lboxLista_Arquivos->item(k - 1)->text();
        stxtArquivoNdeN->setText(QStringLiteral("Processando Arquivo %1/%2").arg(k).arg(total));
        pgrsTotalArquivos->setValue(k);
        // Repaints the labels and bars while the loop holds the event loop. User input is left
        // out, so a second click cannot clear the list that is being walked.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        switch (layout) {
        case Aviso_de_Embarque:
            // The call stands to the left of the || on purpose: with fechar first, one success
            // would short-circuit the rest and the following files would not be read.
            fechar = Interpretar_Aviso_de_Embarque(arquivo) || fechar;
            break;
        case Programacao:
            fechar = Interpretar_Programacao(arquivo) || fechar;
            break;
        default:
            fechar = Interpretar_Programacao_Diaria(arquivo) || fechar;
            break;
        }
    }
    lboxLista_Arquivos->clear();
    Mostrar_Progresso(false);
    stxtNome_Arquivo->clear();
    vx::information(QStringLiteral("Fim de Processamento"));
    // A file was read: the window's work is done.
    if (fechar)
        close();
}

QString TfrmEDI_Interpretacao_de_Arquivos::Caminho(const QString &Arquivo) const
{
    // The picker lists the names of its folder; only the name is taken, in that folder.
    const QString pasta = TfrmSelecionar_Arquivo::Separar_Pasta_Mascara(Path_Arquivos_para_Interpretacao).Pasta;
    // fileName drops any folder in the name: "sub/a.txt" becomes "a.txt" inside pasta.
    return QDir(pasta).filePath(QFileInfo(Arquivo).fileName());
}

// Returns the file's lines when both checks pass; otherwise shows the message of the first check
// that failed and returns nullopt. Both checks look at the first line alone.
std::optional<vx::RecordFile> TfrmEDI_Interpretacao_de_Arquivos::Verificar_Arquivo(const QString &Arquivo, const QString &Processo,
                                                                                   const QString &Mensagem_Transmissor,
                                                                                   const QString &Mensagem_Processo)
{
    vx::RecordFile conteudo = vx::RecordFile::read(Caminho(Arquivo));
    // An empty file gives an empty first line, since first() must not be called on an empty list.
    const QString primeira = conteudo.count() > 0 ? conteudo.lines().first() : QString();
    // A short transmitter, or an installation without the customer's root, matches no file.
    const QString transmissor = Retornar_Transmissor_do_Arquivo(primeira);
    const QString raiz = Arquivo_Eletronico_Codigo_do_Transmissor.trimmed();
    // Compares the first eight characters: a transmitter "11222333000181" matches the root
    // "11222333". The size test keeps a transmitter "123" from matching a root "123"; a root that
    // is not eight characters long matches nothing.
    if (raiz.isEmpty() || transmissor.size() < 8 || transmissor.left(8) != raiz) {
        vx::information(Mensagem_Transmissor);
        return std::nullopt;
    }
    if (Retornar_Processo_do_Arquivo(primeira) != Processo) {
        vx::information(Mensagem_Processo);
        return std::nullopt;
    }
    stxtNome_Arquivo_Processado->setText(Arquivo);
    return conteudo;
}

bool TfrmEDI_Interpretacao_de_Arquivos::Interpretar_Aviso_de_Embarque(const QString &Arquivo)
{
    const std::optional<vx::RecordFile> conteudo = Verificar_Arquivo(
        Arquivo, QStringLiteral("004"),
        QStringLiteral("O Arquivo ") + Arquivo + QStringLiteral(" não foi transmitido pelo Fornecedor / Cliente ")
            + Nome_Fantasia_do_Cliente_Fornecedor + QStringLiteral(", Verifique!"),
        QStringLiteral("O Arquivo ") + Arquivo + QStringLiteral(" não é um Aviso de Embarque. Verifique!"));
    if (!conteudo)
        return false;
    // The count shown is the file's invoices.
    sTotal_Registros = Contar_Registros_do_Arquivo(*conteudo, QStringLiteral("AE1"));
    // The lines checked above serve only the check and the count; the reader gets just the path,
    // built by the same Caminho, so both look at the same file.
    TEDI_Interpretar_Aviso_de_Embarque leitor;
    leitor.Nome_do_Arquivo_Texto = Caminho(Arquivo);
    leitor.Execute();
    Mostrar_Total_Processado();
    return true;
}

bool TfrmEDI_Interpretacao_de_Arquivos::Interpretar_Programacao(const QString &Arquivo)
{
    const std::optional<vx::RecordFile> conteudo = Verificar_Arquivo(
        Arquivo, QStringLiteral("001"),
        QStringLiteral("O Arquivo ") + Arquivo + QStringLiteral(" não foi transmitido pela Fornecedor / Cliente ")
            + Nome_Fantasia_do_Cliente_Fornecedor + QStringLiteral(", Verifique!"),
        QStringLiteral("O Arquivo ") + Arquivo + QStringLiteral(" não é um arquivo de Programação de Peça / Material. Verifique!"));
    if (!conteudo)
        return false;
    // The count shown is the file's schedule items.
    sTotal_Registros = Contar_Registros_do_Arquivo(*conteudo, QStringLiteral("PE1"));
    // A new reader for each file matters here: its quantity divisor is kept over a run and starts
    // at 0, so the scale of one file cannot reach the next.
    TEDI_Interpretar_Programacao_de_Peca_Material leitor;
    leitor.Nome_do_Arquivo_Texto = Caminho(Arquivo);
    leitor.Execute();
    Mostrar_Total_Processado();
    return true;
}

void TfrmEDI_Interpretacao_de_Arquivos::Mostrar_Total_Processado()
{
    vx::information(QStringLiteral("Total de Arquivos Processados :") + QString::number(sTotal_Registros));
    // The count belongs to one file and is cleared once shown.
    sTotal_Registros = 0;
}

bool TfrmEDI_Interpretacao_de_Arquivos::Interpretar_Programacao_Diaria(const QString &)
{
    // Daily schedules have no reader in this system.
    vx::information(QStringLiteral("Em Desenvolvimento"));
    // False keeps this layout from closing the window; the message appears once per selected file.
    return false;
}

void TfrmEDI_Interpretacao_de_Arquivos::Mostrar_Progresso(bool Visivel)
{
    // The casts give the list a single element type, which the differing widget classes would not.
    // stxtNome_Arquivo is left out, as the click sets and clears its text itself.
    for (QWidget *w : {static_cast<QWidget *>(stxtArquivoNdeN), static_cast<QWidget *>(pgrsTotalArquivos),
                       static_cast<QWidget *>(stxtNome_Arquivo_Processado), static_cast<QWidget *>(pgrsArquivo)})
        w->setVisible(Visivel);
    // Fits the window to the rows now visible, growing or shrinking it.
    adjustSize();
}

void registerWindows_UfrmEDI_Interpretacao_de_Arquivos()
{
    vx::registerWindow<TfrmEDI_Interpretacao_de_Arquivos>(QStringLiteral("TfrmEDI_Interpretacao_de_Arquivos"));
}
