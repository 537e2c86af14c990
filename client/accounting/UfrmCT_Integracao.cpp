/*
 * Sends the server a command to integrate one batch of accounting entries for a date range. The
 * chosen batch steers the window: Atualizar_Lote adapts the controls to it, and btnProcessarClick
 * uses it to decide on the payroll file and the depreciation limit. For payroll,
 * Ler_Folha_Pagamento checks the whole file first and its lines then travel inside the command.
 * The checks and the user's confirmation come before anything is sent; an empty reply means
 * success, and other replies are shown to the user.
 */
#include "client/accounting/UfrmCT_Integracao.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Folha_Pagamento.h"
#include "platform/dataset/Field.h"
#include "platform/format/Encoding.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Keys of CT_Lote that this window treats apart. They must stay in step with the ids stored in the
// table.
constexpr int kLote_Recebimentos = 1;
constexpr int kLote_Movimentos = 3;
constexpr int kLote_Folha = 5;
constexpr int kLote_Depreciacao = 6;

} // namespace

TfrmCT_Integracao::TfrmCT_Integracao(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCT_Integracao"));
    setWindowTitle(QStringLiteral("Processo de Integração Contábil"));
    // Batch 4 is kept out of the list, so it cannot be chosen here.
    Abrir_Tabela(cdsCT_Lote, QStringLiteral("SCT"), QStringLiteral("dspCT_Lote"), QStringLiteral("Select *  From CT_Lote  Where ID_Lote <> 4"));

    vx::FormBuilder form(this);
    dblkpLote = form.field(QStringLiteral("Lote"), QStringLiteral("dblkpLote"),
                           vx::listLookup(cdsCT_Lote, QStringLiteral("ID_Lote"), QStringLiteral("Descricao_Lote")));
    {
        auto datas = form.row();
        edtData_Inicial = datas.field(QStringLiteral("Data para Integração"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit());
        edtData_Final = datas.field(QStringLiteral("Até"), QStringLiteral("edtData_Final"), new vx::DBDateEdit());
        datas.stretch();
    }
    fneArquivo_Folha_Pagamento =
        form.field(QStringLiteral("Arquivo da Folha de Pagamento"), QStringLiteral("fneArquivo_Folha_Pagamento"), new vx::DirectoryEdit);
    fneArquivo_Folha_Pagamento->setOpenFile(QStringLiteral("Arquivo de Folha de Pagamento"), QStringLiteral("Arquivo TXT|*.TXT"));
    fneArquivo_Folha_Pagamento->setBrowseHint(QStringLiteral("Arquivo de Folha de Pagamento"));
    fneArquivo_Folha_Pagamento->lineEdit()->setMinimumWidth(fneArquivo_Folha_Pagamento->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('W'))));
    lblTodas_Filiais = form.label(QStringLiteral("lblTodas_Filiais"), QStringLiteral("Será efetuada a Integração de Todas as Filiais da Empresa Atual"));
    lblTodas_Filiais->setVisible(false);
    auto botoes = form.row();
    botoes.stretch();
    btnProcessar = botoes.button(QStringLiteral("btnProcessar"), QStringLiteral("Processar"), [this] { vx::guarded([this] { btnProcessarClick(); }); });
    btnProcessar->setIcon(QIcon::fromTheme(QStringLiteral("system-run")));
    btnProcessar->setToolTip(QStringLiteral("Efetuar a Integração Contábil do período"));

    // The first batch is selected before onChange is attached, and the call that ends the
    // constructor sets the initial state of the controls, also when the table has no batches.
    cdsCT_Lote.first();
    if (!cdsCT_Lote.isEmpty())
        dblkpLote->setKeyValue(cdsCT_Lote.fieldByName(QStringLiteral("ID_Lote"))->value());
    dblkpLote->onChange = [this] { Atualizar_Lote(); };
    // Of the batches, only 3 has a notice that depends on the start date, so leaving the date
    // field matters just for that one.
    vx::onFocusOut(edtData_Inicial, [this] {
        if (Lote_Escolhido() == kLote_Movimentos)
            Atualizar_Lote();
    });
    Atualizar_Lote();
}

// Returns 0 when nothing is chosen, a value that matches none of the batch constants.
int TfrmCT_Integracao::Lote_Escolhido() const
{
    return dblkpLote->isEmptyValue() ? 0 : int(dblkpLote->keyValue().toInt());
}

// The payroll file only for batch 5 (its name kept while another batch is chosen); the notice
// for the batches integrated for every company of the group.
void TfrmCT_Integracao::Atualizar_Lote()
{
    const int lote = Lote_Escolhido();
    fneArquivo_Folha_Pagamento->setEnabled(lote == kLote_Folha);
    // Batch 1 shows the notice whatever the date. Batch 3 shows it from 2006 on: a start of
    // 31/12/2005 hides it and 01/01/2006 shows it. The empty test comes before the year is read.
    const bool grupo = lote == kLote_Recebimentos
                       || (lote == kLote_Movimentos && !edtData_Inicial->isEmpty() && edtData_Inicial->date().year() >= 2006);
    lblTodas_Filiais->setVisible(grupo);
}

// All or nothing: the first refused line discards those already read and returns an empty list
// with the reason in Erro. Erro is not cleared here, so the caller must pass it empty and test it
// afterwards.
std::vector<std::array<QString, 8>> TfrmCT_Integracao::Ler_Folha_Pagamento(const QString &Arquivo, int Empresa, const QDate &Inicio,
                                                                           const QDate &Fim, QString &Erro)
{
    std::vector<std::array<QString, 8>> linhas;
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        Erro = QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(Arquivo, f.errorString());
        return {};
    }
    // A file that ends with a line break leaves one empty piece after the split: "a\r\nb\r\n"
    // gives "a\r", "b\r" and "". Just that last piece is dropped; a blank line elsewhere is
    // validated like the others.
    QStringList texto = vx::decode(f.readAll(), vx::Charset::Windows1252).split(QLatin1Char('\n'));
    if (!texto.isEmpty() && texto.last().trimmed().isEmpty())
        texto.removeLast();
    for (int i = 0; i < texto.size(); ++i) {
        QString linha = texto[i];
        // The file is opened without text translation, so the carriage return of a Windows line
        // break is still there and would end up in the sliced text.
        if (linha.endsWith(QLatin1Char('\r')))
            linha.chop(1);
        const std::array<QString, 8> valores = vx::domain::Fatiar_Linha_Folha(linha);
        if (!vx::domain::Linha_Folha_Valida(valores, Empresa, Inicio, Fim)) {
            // The index starts at 0, while the message counts lines from 1.
            Erro = vx::domain::Recusa_Linha_Folha(i + 1);
            return {};
        }
        linhas.push_back(valores);
    }
    if (linhas.empty())
        Erro = vx::domain::Recusa_Linha_Folha(1);
    return linhas;
}

void TfrmCT_Integracao::btnProcessarClick()
{
    if (edtData_Inicial->isEmpty()) {
        vx::information(QStringLiteral("É obrigatório informar uma Data Inicial para a Integração!"));
        return;
    }
    if (edtData_Final->isEmpty()) {
        vx::information(QStringLiteral("É obrigatório informar uma Data Final para a Integração!"));
        return;
    }
    const int lote = Lote_Escolhido();
    const QDate inicio = edtData_Inicial->date(), fim = edtData_Final->date();
    // Stays empty for batches other than payroll, so the loop that adds the lines to the command
    // then does nothing.
    std::vector<std::array<QString, 8>> folha;
    if (lote == kLote_Folha) {
        const QString arquivo = fneArquivo_Folha_Pagamento->text().trimmed();
        if (arquivo.isEmpty()) {
            vx::information(QStringLiteral("É Obrigatório informar o arquivo da Folha de Pagamento para prosseguir!"));
            return;
        }
        QString erro;
        // Needs both dates, which is why they are checked first: lines are validated against the
        // current company and this range.
        folha = Ler_Folha_Pagamento(arquivo, frmMain->Empresa_Atual, inicio, fim, erro);
        if (!erro.isEmpty()) {
            vx::information(erro);
            return;
        }
    }
    // Only the year of the start date counts: 31/12/2012 is refused and 01/01/2013 is accepted.
    if (lote == kLote_Depreciacao && inicio.year() < 2013) {
        vx::information(QStringLiteral("Não é possível integrar movimentos de Depreciação para a Contabilidade anteriores de 01/01/2013 !!!"));
        return;
    }
    if (!Verificar_Ano_Contabil_Disponivel(inicio.year()) || !Verificar_Ano_Contabil_Disponivel(fim.year())) {
        vx::information(QStringLiteral("Ano da Contabilidade não disponível"));
        return;
    }
    if (Verificar_Lancamentos_de_Encerramento(inicio.year(), inicio.month(), frmMain->Empresa_Atual)
        || Verificar_Lancamentos_de_Encerramento(fim.year(), fim.month(), frmMain->Empresa_Atual)) {
        vx::information(QStringLiteral("Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada"));
        return;
    }
    // Asked after the checks, so the user confirms a request that has already passed them.
    // Answering no leaves the accounting as it was, since nothing has been sent yet.
    if (!vx::confirm(QStringLiteral("A Integração irá excluir todos os lançamentos contábeis do período selecionado antes de integrar os "
                                    "novos lançamentos. Confirma a operação?")))
        return;

    // The document outlives the click, so what an earlier run put in it is removed before the new
    // root is created.
    XML_de_Input.clear();
    Criar_Raiz_XML(XML_de_Input, QStringLiteral("processar_integracao_contabil"));
    Adicionar_Elemento_XML(XML_de_Input, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(XML_de_Input, QStringLiteral("id_lote"), QString::number(lote));
    // Dates travel as day/month/year text: 5 March 2014 becomes 05/03/2014.
    Adicionar_Elemento_XML(XML_de_Input, QStringLiteral("data_para_integracao_inicial"), vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), inicio));
    Adicionar_Elemento_XML(XML_de_Input, QStringLiteral("data_para_integracao_final"), vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), fim));
    for (const std::array<QString, 8> &linha : folha) {
        QDomDocument item;
        Criar_Raiz_XML(item, QStringLiteral("folha"));
        // Names and values are paired by position, so Campos_Folha must keep the order in which
        // Fatiar_Linha_Folha cuts the line, with at least eight entries.
        for (std::size_t i = 0; i < linha.size(); ++i)
            Adicionar_Elemento_XML(item, QString::fromLatin1(vx::domain::Campos_Folha()[i].Nome), linha[i]);
        Anexar_Documento_XML(XML_de_Input, item);
    }
    // The channel carries UTF-8, and the declaration says so.
    const QString comando = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?> \r") + Texto_Comando_XML(XML_de_Input);
    QString resposta;
    // Keeps a second click from sending the command again while this one is waiting for its reply.
    btnProcessar->setEnabled(false);
    {
        // The inner block ends the wait message before the result is shown. Reabilitar enables the
        // button in its destructor, so this also happens if sending throws an exception.
        Mensagem_Aguarde aguarde;
        struct Reabilitar {
            QPushButton *b;
            ~Reabilitar() { b->setEnabled(true); }
        } reabilitar{btnProcessar};
        resposta = Enviar_Comando_SCT(comando);
    }
    if (resposta.trimmed().isEmpty()) {
        vx::information(QStringLiteral("Integração Concluída com Sucesso!"));
        return;
    }
    // The reply replaces the contents of the main window's result document, which is shared beyond
    // this window.
    Carregar_XML(frmMain->Resultado_XML, resposta);
    const QString recusa = Mensagem_Rejeicao(frmMain->Resultado_XML);
    // If no rejection message is found in the reply, its raw text is shown so that the user still
    // sees what came back.
    vx::information(recusa.isEmpty() ? resposta : recusa);
}

void registerWindows_UfrmCT_Integracao()
{
    // Makes the window available to the registry under its class name.
    vx::registerWindow<TfrmCT_Integracao>(QStringLiteral("TfrmCT_Integracao"));
}
