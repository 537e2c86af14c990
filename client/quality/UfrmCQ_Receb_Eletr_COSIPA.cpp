/*
 * Takes the user from choosing certificate files to having their records stored. The first show
 * reads the folder and mask from the company's parameters, the selection fills a hidden list of
 * names, and processing walks that list: it reads a file whole, hands its records to the STM400
 * writer and renames the file. The steps share the path, the name list and the two CNPJs as
 * members, so a selection must come before processing. A file that cannot be read ends the run,
 * while refused records and failed renames are gathered for the closing message.
 */
#include "client/quality/UfrmCQ_Receb_Eletr_COSIPA.h"

#include "client/quality/Leitura_STM400.h"
#include "client/quality/Procuras_Qualidade.h"

#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmSelecionar_Arquivos.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

namespace RecebimentoCOSIPA {

// Keeps only the digits of the stored CNPJ, so "12.345/0001" would come back as "123450001". A
// third party without one gives an empty string, which btnProcessar_ArquivosClick treats as no
// transmitter chosen.
QString cnpjTerceiro(qint64 idTerceiro)
{
    const QString cnpj =
        Select_Generico_Valor_SCQ(QStringLiteral("Select CNPJ_CPF  From PG_Terceiro  Where ID_Terceiro = ") + vx::sqlNumber(idTerceiro));
    QString digitos;
    for (const QChar c : cnpj)
        if (c.isDigit())
            digitos += c;
    return digitos;
}

} // namespace RecebimentoCOSIPA

using namespace RecebimentoCOSIPA;

TfrmCQ_Receb_Eletr_COSIPA::TfrmCQ_Receb_Eletr_COSIPA(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCQ_Receb_Eletr_COSIPA"));
    setWindowTitle(QStringLiteral("Recebimento Eletrônico - COSIPA"));
    vx::FormBuilder form(this);
    btnSelecionar_Arquivo = form.button(QStringLiteral("btnSelecionar_Arquivo"), QStringLiteral("<<< Selecionar Arquivo >>>"),
                                        [this] { btnSelecionar_ArquivoClick(); });
    stxtStatus = form.label(QStringLiteral("stxtStatus"), QString());
    btnProcessar_Arquivos = form.button(QStringLiteral("btnProcessar_Arquivos"), QStringLiteral("<<< Processar Arquivos >>>"),
                                        [this] { btnProcessar_ArquivosClick(); });
    lboxArquivos = form.add<QListWidget>(QStringLiteral("lboxArquivos"));
    lboxArquivos->setVisible(false);

    // The progress widgets get a builder of their own on this panel, so showing or hiding the
    // panel switches them all together.
    pnProgresso = form.add<QWidget>(QStringLiteral("pnProgresso"));
    vx::FormBuilder progresso(pnProgresso);
    pbArquivos = progresso.add<QProgressBar>(QStringLiteral("pbArquivos"));
    stxtProcessando = progresso.label(QStringLiteral("stxtProcessando"), QString());
    stxtArquivo = progresso.label(QStringLiteral("stxtArquivo"), QString());
    pbLinhas = progresso.add<QProgressBar>(QStringLiteral("pbLinhas"));
    pnProgresso->setVisible(false);
    setMinimumWidth(420);
    adjustSize();
}

void TfrmCQ_Receb_Eletr_COSIPA::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt sends a show event again whenever a hidden dialog is shown, so a dynamic property marks
    // the first one and FormShow reads the parameters, and warns, once per dialog.
    if (!property("vx_aberta").toBool()) {
        setProperty("vx_aberta", true);
        FormShow();
    }
}

void TfrmCQ_Receb_Eletr_COSIPA::FormShow()
{
    vx::ClientDataSet cdsCQ_Parametro(QStringLiteral("cdsCQ_Parametro"));
    cdsCQ_Parametro.bind(frmMain->Conexao(), QStringLiteral("SCQ"), QStringLiteral("dspCQ_Parametro"));
    cdsCQ_Parametro.setCommandText(QStringLiteral("Select *  From CQ_Parametro  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
    cdsCQ_Parametro.open();
    Path_Arquivos_COSIPA =
        cdsCQ_Parametro.isEmpty() ? QString() : cdsCQ_Parametro.fieldByName(QStringLiteral("Endereco_STM400_Cosipa"))->asString().trimmed();
    if (Path_Arquivos_COSIPA.isEmpty()) {
        vx::information(QStringLiteral("Diretório dos Arquivos Recebidos não identificado!"));
        // With no folder nothing can be chosen, so the list stays empty and
        // btnProcessar_ArquivosClick stops at its own check.
        btnSelecionar_Arquivo->setEnabled(false);
    }
}

void TfrmCQ_Receb_Eletr_COSIPA::btnSelecionar_ArquivoClick()
{
    // Cleared first, so a new selection replaces the earlier one instead of adding to it.
    lboxArquivos->clear();
    TfrmSelecionar_Arquivo selecao(this);
    selecao.Path_Arquivos = Path_Arquivos_COSIPA;
    vx::showModal(selecao);
    lboxArquivos->addItems(selecao.Arquivos_Selecionados());
    const int total = lboxArquivos->count();
    stxtStatus->setText(total == 1 ? QStringLiteral("1 Arquivo Selecionado para Processamento")
                                   : QString::number(total) + QStringLiteral(" Arquivos Selecionados para Processamento"));
}

void TfrmCQ_Receb_Eletr_COSIPA::btnProcessar_ArquivosClick()
{
    if (lboxArquivos->count() == 0) {
        vx::information(QStringLiteral("Não há Arquivos para Processar."));
        return;
    }
    qint64 idTransmissor = 0;
    QString razaoSocial;
    Procurar_Terceiro(this, 2, {2}, idTransmissor, razaoSocial, true);
    // Without a choice in the search, the transmitter of an earlier run in this dialog stays in
    // force; the check below stops the run only if Transmissor_CEletr is still empty.
    if (idTransmissor > 0)
        Transmissor_CEletr = cnpjTerceiro(idTransmissor);
    Receptor_CEletr = cnpjTerceiro(Retornar_Terceiro_Empresa_Atual());
    if (Transmissor_CEletr.isEmpty()) {
        vx::information(QStringLiteral("Favor selecionar o Transmissor do Certificado!"));
        return;
    }

    // The parameter holds folder and mask together; only the folder part can be joined with the
    // file names of the list.
    const QString pasta = TfrmSelecionar_Arquivo::Separar_Pasta_Mascara(Path_Arquivos_COSIPA).Pasta;
    const int total = lboxArquivos->count();
    pnProgresso->setVisible(true);
    adjustSize();
    pbArquivos->setRange(1, total);

    vx::ClientDataSet cdsCQ_Certificado_Receb_Eletr(QStringLiteral("cdsCQ_Certificado_Receb_Eletr"));
    cdsCQ_Certificado_Receb_Eletr.bind(frmMain->Conexao(), QStringLiteral("SCQ"), QStringLiteral("dspCQ_Certificado_Receb_Eletr"));
    int recusados = 0;
    QString primeiraRecusa, erro;
    QStringList naoRenomeados;
    for (int i = 0; i < total; ++i) {
        const QString nome = lboxArquivos->item(i)->text();
        const QString caminho = QDir(pasta).filePath(nome);
        pbArquivos->setValue(i + 1);
        stxtProcessando->setText(QStringLiteral("Processando Arquivo %1/%2").arg(i + 1).arg(total));
        stxtArquivo->setText(nome);
        Arquivo_STM400 arquivo;
        try {
            // The whole file is read and checked before any of it is written.
            arquivo = Ler_Arquivo_STM400(caminho, vx::today().year());
        } catch (const Erro_Arquivo_STM400 &e) {
            erro = QString::fromUtf8(e.what());
            // Ends the whole run, not just this file: the files before it are already written and
            // renamed, those after it stay untouched.
            break;
        }
        pbLinhas->setRange(0, std::max(arquivo.Linhas - 1, 0));
        pbLinhas->setValue(0);
        // The loop runs in the click handler, so pending paints need this call to show the new
        // texts. User input is held back, or a click could clear the list or start a second run in
        // the middle of this one.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const Resultado_Gravacao_STM400 r = Gravar_Registros_STM400(arquivo, Transmissor_CEletr, Receptor_CEletr, cdsCQ_Certificado_Receb_Eletr,
                                                                    [this](int linha) { pbLinhas->setValue(linha - 1); });
        recusados += r.Recusados;
        // Only the first refusal message of the run is kept, across all files; the others just
        // count in recusados.
        if (primeiraRecusa.isEmpty())
            primeiraRecusa = r.Primeira_Recusa;
        // A name the rule leaves as it is (no ".TXT", already upper case) stays.
        const QString lido = Nome_Arquivo_Lido_STM400(nome);
        // Renaming comes after the records were handed over, so a file that failed to read keeps
        // its name. QFile::rename does not overwrite, so a target that already exists also ends up
        // in naoRenomeados.
        if (lido != nome && !QFile::rename(caminho, QDir(pasta).filePath(lido)))
            naoRenomeados << nome;
    }

    lboxArquivos->clear();
    pnProgresso->setVisible(false);
    adjustSize();
    stxtStatus->clear();
    QString mensagem = erro.isEmpty() ? QStringLiteral("Fim de Processamento") : erro;
    if (recusados > 0)
        mensagem += QStringLiteral("\rRegistros recusados pelo servidor: %1\r%2").arg(recusados).arg(primeiraRecusa);
    for (const QString &nome : naoRenomeados)
        mensagem += QStringLiteral("\rArquivo não renomeado: ") + nome;
    if (erro.isEmpty())
        vx::information(mensagem);
    else
        vx::error(mensagem);
}

void registerWindows_UfrmCQ_Receb_Eletr_COSIPA()
{
    vx::registerWindow<TfrmCQ_Receb_Eletr_COSIPA>(QStringLiteral("TfrmCQ_Receb_Eletr_COSIPA"));
}
