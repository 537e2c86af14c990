/*
 * Picks quality certificates through a lot or through an invoice, lists those delivered by the
 * invoice, and previews them for printing. Both search paths fill the same selection fields and
 * read-only boxes and, once something is picked, end in Carregar_Dados_Certificados, which takes
 * the invoice number and series from those fields. Printing works from the certificate and invoice
 * number boxes and the selected series, not from the grid, so a selection has to come first.
 * Mailing the PDF is an extra step after the preview, taken when the opener asked for it and an
 * address is found.
 */
#include "client/quality/UfrmCQ_Emissao_Certificado.h"

#include "client/quality/Procuras_Qualidade.h"
#include "client/quality/UrptCQ_Certificado_Qualidade.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/EMail.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/files/IniFile.h"
#include "platform/format/SqlValue.h"
#include "platform/report/Output.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QCheckBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

namespace EmissaoCertificado {

// Builds a box the user can read but not type in, as wide as the given number of capital X plus 12
// pixels. The count sets the width and does not limit the text: 8 for a certificate number, 40 for
// a customer name.
QLineEdit *somenteLeituraEmissao(vx::FormBuilder &linha, const QString &legenda, const QString &nome, int caracteres)
{
    auto *edit = linha.field<QLineEdit>(legenda, nome);
    edit->setReadOnly(true);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('X'))) + 12);
    return edit;
}

// A blank or non-numeric reply gives 0, so a count that could not be read is taken as nothing
// found.
qint64 inteiroResposta(const QString &texto) { return vx::replyInt(texto.trimmed()).value_or(0); }

} // namespace EmissaoCertificado

using namespace EmissaoCertificado;

// Builds both pages, then binds the datasets, empties the selection and reads the printer address.
// The order matters: Limpar_Selecao clears the edit boxes and the final check disables groups, so
// the controls have to exist before either runs.
TfrmCQ_Emissao_Certificado::TfrmCQ_Emissao_Certificado(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCQ_Emissao_Certificado"));
    setWindowTitle(QStringLiteral("Emissão de Certificado de Qualidade"));
    vx::FormBuilder form(this);
    auto paginas = form.tabs(QStringLiteral("pcEmissao"));
    auto impressao = paginas.page(QStringLiteral("tbsImpressao"), QStringLiteral("Impressão"));

    auto lote = impressao.group(QStringLiteral("grpboxProcurar_Lote"), QStringLiteral("Procurar por Lote"));
    // The builder hands back a helper for adding rows, so the group box itself is looked up by its
    // object name. It is kept because the end of the constructor may have to disable it.
    grpboxProcurar_Lote = findChild<QGroupBox *>(QStringLiteral("grpboxProcurar_Lote"));
    auto linhaLote = lote.row();
    edtLote = linhaLote.field<QLineEdit>(QStringLiteral("Lote"), QStringLiteral("edtLote"));
    Preparar_Caixa_Lote(edtLote);
    // edtLoteExit turns the typed text into the series and number that the search button later
    // passes on, so it has to run before that click.
    vx::onFocusOut(edtLote, [this] { edtLoteExit(); });
    btnProcura_Lote = linhaLote.add<QToolButton>(QStringLiteral("btnProcura_Lote"), nullptr, QStringLiteral("Certificados do Lote"));
    btnProcura_Lote->setText(QStringLiteral("..."));
    vx::onClick(btnProcura_Lote, [this] { btnProcura_LoteClick(); });
    edtCertificado = somenteLeituraEmissao(linhaLote, QStringLiteral("Certificado"), QStringLiteral("edtCertificado"), 8);
    linhaLote.stretch();

    auto procura = impressao.group(QStringLiteral("grpboxProcurar_Nota_Fiscal"), QStringLiteral("Procurar por Nota Fiscal"));
    grpboxProcurar_Nota_Fiscal = findChild<QGroupBox *>(QStringLiteral("grpboxProcurar_Nota_Fiscal"));
    auto linhaProcura = procura.row();
    btnProcura_Nota_Fiscal = linhaProcura.button(QStringLiteral("btnProcura_Nota_Fiscal"), QStringLiteral(">>> Procurar Nota Fiscal <<<"),
                                                 [this] { btnProcura_Nota_FiscalClick(); });
    lblCertificados_NF = linhaProcura.label(QStringLiteral("lblCertificados_NF"), QStringLiteral("Certificados da NF"));
    linhaProcura.stretch();

    auto nota = impressao.group(QStringLiteral("grpboxNota_Fiscal"), QStringLiteral("Nota Fiscal"));
    grpboxNota_Fiscal = findChild<QGroupBox *>(QStringLiteral("grpboxNota_Fiscal"));
    auto linhaNota = nota.row();
    edtSerie = somenteLeituraEmissao(linhaNota, QStringLiteral("Série"), QStringLiteral("edtSerie"), 5);
    edtNumero = somenteLeituraEmissao(linhaNota, QStringLiteral("Número"), QStringLiteral("edtNumero"), 8);
    linhaNota.stretch();
    auto linhaCliente = nota.row();
    edtCliente = somenteLeituraEmissao(linhaCliente, QStringLiteral("Cliente"), QStringLiteral("edtCliente"), 40);
    edtCNPJ_CPF = somenteLeituraEmissao(linhaCliente, QStringLiteral("CNPJ / CPF"), QStringLiteral("edtCNPJ_CPF"), 18);
    linhaCliente.stretch();

    auto acoes = impressao.row();
    chkCertificado_em_Ingles = acoes.add<QCheckBox>(QStringLiteral("chkCertificado_em_Ingles"), nullptr, QStringLiteral("Certificado em Inglês"));
    chkCertificado_em_Ingles->setText(QStringLiteral("Certificado em Inglês"));
    acoes.stretch();
    btnImprimir_Certificado = acoes.button(QStringLiteral("btnImprimir_Certificado"), QStringLiteral("Imprimir Certificado"),
                                           [this] { btnImprimir_CertificadoClick(); });
    impressao.stretch();

    auto visualizacao = paginas.page(QStringLiteral("tbsVisualizacao"), QStringLiteral("Visualização dos Certificados da Nota Fiscal"));
    // The names must match the columns of the select in Carregar_Dados_Certificados. They are
    // declared before the weight's display format is set, since the field has to exist by then.
    vx::declareFields(cdsCQ_Certificado_Nota_Fiscal,
                      {{"ID_Certificado", "Certificado", vx::FieldType::Integer},
                       {"Serie_Lote", "Série", vx::FieldType::FixedString, 1},
                       {"ID_Lote", "Lote", vx::FieldType::Integer},
                       {"Peso_NF_Saida", "Peso", vx::FieldType::BCD, 3},
                       {"ID_Pedido_Venda", "Pedido", vx::FieldType::Integer},
                       {"ID_Pedido_Venda_Item", "Item", vx::FieldType::Integer},
                       {"ID_Nota_Fiscal", "Nota Fiscal", vx::FieldType::Integer},
                       {"ID_Serie", "Série NF", vx::FieldType::Integer}});
    cdsCQ_Certificado_Nota_Fiscal.fieldByName(QStringLiteral("Peso_NF_Saida"))->setDisplayFormat(QStringLiteral("0.000"));
    // Two datasets share one provider but carry different selects: this one holds the rows of the
    // grid, cdsCQ_Certificado the print data that Preparar_Impressao opens. Neither is given a
    // select here.
    cdsCQ_Certificado_Nota_Fiscal.bind(frmMain->Conexao(), QStringLiteral("SCQ"), QStringLiteral("dspCQ_Certificado"));
    cdsCQ_Certificado.bind(frmMain->Conexao(), QStringLiteral("SCQ"), QStringLiteral("dspCQ_Certificado"));
    DBGCertificados_NF = visualizacao.add(QStringLiteral("DBGCertificados_NF"), new vx::DBGrid(&dsCQ_Certificado_Nota_Fiscal),
                                          QStringLiteral("Certificados da Nota Fiscal"));
    DBGCertificados_NF->setReadOnly(true);

    Limpar_Selecao();
    // The address belongs to the current company's parameters. The reply is trimmed, so an address
    // made of blanks counts as not defined.
    Porta_Impressora = Select_Generico_Valor_SCQ(QStringLiteral("Select Endereco_Rede_Impr_Certif  From CQ_Parametro  Where ID_Empresa = %1")
                                                     .arg(vx::sqlNumber(frmMain->Empresa_Atual)))
                           .trimmed();
    if (Porta_Impressora.isEmpty()) {
        vx::information(QStringLiteral("As Configurações para Impressão não foram definidas corretamente.\r"
                                       "Por favor, vá ao Cadastro de Parâmetros de Qualidade para Informá-las."));
        // Disabling a group also disables the boxes and buttons inside it, which is why the lot
        // box and the two search buttons need no entry of their own here.
        for (QWidget *w : std::initializer_list<QWidget *>{grpboxProcurar_Lote, grpboxProcurar_Nota_Fiscal, grpboxNota_Fiscal,
                                                           btnImprimir_Certificado})
            w->setEnabled(false);
    }
}

TfrmCQ_Emissao_Certificado::~TfrmCQ_Emissao_Certificado() = default;

// Openers through the registry give their public fields as properties.
void TfrmCQ_Emissao_Certificado::showEvent(QShowEvent *event)
{
    vx::takeProperty(this, "Certificado_Avulso_Sem_Nota_Fiscal", Certificado_Avulso_Sem_Nota_Fiscal);
    vx::takeProperty(this, "Enviar_Email", Enviar_Email);
    QDialog::showEvent(event);
}

// Returns the window to nothing selected. The fields used by the queries and the boxes on screen
// are cleared together, because printing reads from both. The grid, the invoice flag and the
// options set by the opener keep their values. A caller that wants to keep part of the selection
// has to copy it first and put it back, as edtLoteExit and btnProcura_LoteClick do with the lot.
void TfrmCQ_Emissao_Certificado::Limpar_Selecao()
{
    ID_Lote_Selecionado = 0;
    Serie_Lote_Selecionado.clear();
    NF_Numero_Selecionado = 0;
    NF_Serie_Selecionado.clear();
    Razao_Social_Selecionado.clear();
    CNPJ_CPF_Selecionado.clear();
    for (QLineEdit *e : {edtLote, edtCertificado, edtSerie, edtNumero, edtCliente, edtCNPJ_CPF})
        e->clear();
}

// Finds an invoice's certificates by matching its items to certificates on sales order, order
// item, lot series and lot number. The selected invoice number, series and customer fields have to
// be set before the call: the first two choose the rows, the others are copied to the boxes. An
// invoice item without sales order matches nothing, and a certificate lacking the delivering
// invoice's number, series or weight is left out.
void TfrmCQ_Emissao_Certificado::Carregar_Dados_Certificados()
{
    QString sentenca = QStringLiteral(
        "Select B.ID_Certificado, B.Serie_Lote, B.ID_Lote, B.Peso_NF_Saida, A.ID_Pedido_Venda, A.ID_Pedido_Venda_Item,"
        " A.ID_Nota_Fiscal, A.ID_Serie"
        "  From FA_Nota_Fiscal_Item A, CQ_Certificado B"
        "  Where B.ID_Pedido_Venda = A.ID_Pedido_Venda    and B.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
        "    and B.Serie_Lote = A.Serie_Lote_Item_Fat    and B.ID_Lote = A.ID_Lote_Item_Fat"
        "    and A.ID_Nota_Fiscal = %1    and A.ID_Serie = %2"
        "    and A.ID_Pedido_Venda Is Not Null    and A.ID_Pedido_Venda_Item Is Not Null"
        "    and B.ID_Lote Is Not Null    and B.Numero_NF_Saida Is Not Null    and B.Serie_NF_Saida Is Not Null"
        "    and B.Peso_NF_Saida Is Not Null")
                           .arg(vx::sqlNumber(NF_Numero_Selecionado), vx::sqlText(NF_Serie_Selecionado));
    // A selected lot narrows the list: with lot 1234 chosen, an invoice that delivered lots 1234
    // and 1235 lists the certificates of 1234. A lot number of 0 means no narrowing, which is the
    // case after the invoice search, as it clears the selection first.
    if (ID_Lote_Selecionado > 0)
        sentenca += QStringLiteral("    and B.ID_Lote = %1").arg(vx::sqlNumber(ID_Lote_Selecionado));
    Reabrir_Tabela(cdsCQ_Certificado_Nota_Fiscal, sentenca);
    if (cdsCQ_Certificado_Nota_Fiscal.isEmpty()) {
        // The flag tells the opener whether the invoice has certificates. It is set on both paths,
        // so the answer for an earlier invoice does not linger.
        Existem_Certificados_para_a_NF_Emitida = false;
        Limpar_Selecao();
        return;
    }
    Existem_Certificados_para_a_NF_Emitida = true;
    // The select fixes one invoice number and one series, so the first row speaks for the rest.
    // Preparar_Impressao later reads the number back from edtNumero.
    cdsCQ_Certificado_Nota_Fiscal.first();
    edtSerie->setText(cdsCQ_Certificado_Nota_Fiscal.fieldByName(QStringLiteral("ID_Serie"))->asString());
    edtNumero->setText(cdsCQ_Certificado_Nota_Fiscal.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->asString());
    edtCliente->setText(Razao_Social_Selecionado);
    edtCNPJ_CPF->setText(CNPJ_CPF_Selecionado);
}

// The lot must belong to the current company: the same series and number registered under another
// company counts as nonexistent.
bool TfrmCQ_Emissao_Certificado::Verificar_Existencia_Lote(const QString &Serie, qint64 Lote)
{
    return inteiroResposta(Select_Generico_Valor_Geral(
               QStringLiteral("Select Count(*)  From CE_Lote  Where ID_Empresa = %1    and Serie_Lote = %2    and ID_Lote = %3")
                   .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Serie), vx::sqlNumber(Lote))))
           > 0;
}

// Makes the typed lot the selection after two checks in order: the text must have the form of a
// lot, which also yields series and number, and that lot must exist. A failure puts the focus back
// on the box and leaves the earlier selection fields as they were. An empty box is left without a
// message.
void TfrmCQ_Emissao_Certificado::edtLoteExit()
{
    // The box is disabled along with its group when no printer address is defined, and losing
    // focus must then raise no lot message.
    if (!edtLote->isEnabled())
        return;
    QString lote = edtLote->text().trimmed();
    if (lote.isEmpty())
        return;
    qint64 numero = 0;
    QString serie;
    if (!Validar_Numero_de_Lote(lote, numero, serie)) {
        vx::information(QStringLiteral("Lote Inválido!"));
        edtLote->setFocus();
        return;
    }
    if (!Verificar_Existencia_Lote(serie, numero)) {
        vx::information(QStringLiteral("Lote Inexistente!"));
        edtLote->setFocus();
        return;
    }
    // A new lot drops the earlier certificate and invoice. The clearing also empties edtLote, so
    // its text comes back from the local copy.
    Limpar_Selecao();
    edtLote->setText(lote);
    Serie_Lote_Selecionado = serie;
    ID_Lote_Selecionado = numero;
}

// Opens the certificate tree for the selected lot and takes over the certificate picked, together
// with the invoice and customer that the tree returns for it.
void TfrmCQ_Emissao_Certificado::btnProcura_LoteClick()
{
    lblCertificados_NF->clear();
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Certificados_do_Lote, true)) {
        edtCertificado->clear();
        Limpar_Selecao();
        return;
    }
    if (edtLote->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Deve selecionar um Lote!"));
        edtLote->setFocus();
        return;
    }
    qint64 certificado = 0;
    QString numero, serie, razao, cnpj;
    // The first function passes the lot to the window and the second reads its answer. The results
    // are locals captured by reference and tested right after the call, so the window has to be
    // finished when open returns.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmCQ_Procura_Arvore_Certificados"), this,
        [&](QWidget &w) {
            w.setProperty("ID_Lote", ID_Lote_Selecionado);
            w.setProperty("Serie_Lote", Serie_Lote_Selecionado);
        },
        [&](QWidget &w) {
            certificado = w.property("ID_Certificado_Retorno").toLongLong();
            numero = w.property("Numero_NF_Retorno").toString().trimmed();
            serie = w.property("Serie_NF_Retorno").toString().trimmed();
            razao = w.property("Razao_Social_Retorno").toString();
            cnpj = w.property("CNPJ_CPF_Retorno").toString();
        });
    if (certificado == 0) {
        edtCertificado->clear();
        // Certificate 0 means nothing was picked. The lot is copied first because Limpar_Selecao
        // wipes the very fields it is restored from.
        const QString lote = edtLote->text();
        const qint64 id = ID_Lote_Selecionado;
        const QString s = Serie_Lote_Selecionado;
        Limpar_Selecao();
        // The lot chosen stays: only the certificate and the invoice are cleared.
        edtLote->setText(lote);
        ID_Lote_Selecionado = id;
        Serie_Lote_Selecionado = s;
        return;
    }
    // The tree may return no invoice. A blank number is then taken as 0 and a blank series as the
    // text 0.
    NF_Numero_Selecionado = numero.isEmpty() ? 0 : numero.toLongLong();
    NF_Serie_Selecionado = serie.isEmpty() ? QStringLiteral("0") : serie;
    Razao_Social_Selecionado = razao;
    CNPJ_CPF_Selecionado = cnpj;
    edtNumero->setText(QString::number(NF_Numero_Selecionado));
    edtCliente->setText(razao);
    edtCNPJ_CPF->setText(cnpj);
    edtSerie->setText(NF_Serie_Selecionado);
    edtCertificado->setText(QString::number(certificado));
    Carregar_Dados_Certificados();
}

// Clears before asking, so a refused behaviour, a cancelled search or an invoice not found leaves
// the window empty instead of showing the earlier invoice.
void TfrmCQ_Emissao_Certificado::btnProcura_Nota_FiscalClick()
{
    Limpar_Selecao();
    lblCertificados_NF->clear();
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Certificados_da_Nota_Fiscal, true))
        return;
    Nota_Fiscal_Escolhida escolha;
    if (!Procurar_Nota_Fiscal(this, true, escolha))
        return;
    // Number and series identify the invoice together, so both go into the lookup below and into
    // the certificate query.
    const qint64 numero = escolha.ID_Nota_Fiscal;
    const qint64 serie = escolha.ID_Serie;
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_Geral(
        QStringLiteral("Select N.ID_Serie, T.Razao_Social, T.CNPJ_CPF, S.Identificador_Serie"
                       "  From FA_Nota_Fiscal N, PG_Terceiro T, PG_Serie S"
                       "  Where T.ID_Terceiro = N.ID_Terceiro    and S.ID_Serie = N.ID_Serie"
                       "    and N.ID_Nota_Fiscal = %1    and N.ID_Serie = %2")
            .arg(vx::sqlNumber(numero), vx::sqlNumber(serie)));
    if (linha.isEmpty())
        return;
    // Positions follow the columns of the select: 0 the series ID, 1 the name, 2 the CNPJ or CPF,
    // 3 the series identifier. NF_Serie_Selecionado gets the ID, because the certificate query
    // compares by it.
    NF_Numero_Selecionado = numero;
    NF_Serie_Selecionado = linha.value(0).trimmed();
    Razao_Social_Selecionado = linha.value(1).trimmed();
    CNPJ_CPF_Selecionado = linha.value(2).trimmed();
    edtSerie->setText(linha.value(3).trimmed());
    edtNumero->setText(QString::number(numero));
    edtCNPJ_CPF->setText(CNPJ_CPF_Selecionado);
    Carregar_Dados_Certificados();
}

// Opens the print data and builds the report on it. Certificate and invoice number come from the
// text of the boxes, where an empty box gives 0, and the series comes from the selection field.
// With Certificado_Avulso_Sem_Nota_Fiscal set, both the select and the layout are told to do
// without the invoice. Each call reopens cdsCQ_Certificado, so finish with one report before
// preparing the next.
std::unique_ptr<TrptCQ_Certificado_Qualidade> TfrmCQ_Emissao_Certificado::Preparar_Impressao()
{
    const qint64 certificado = edtCertificado->text().trimmed().toLongLong();
    const bool comNota = !Certificado_Avulso_Sem_Nota_Fiscal;
    Reabrir_Tabela(cdsCQ_Certificado,
                   TrptCQ_Certificado_Qualidade::Sentenca_Impressao(frmMain->Empresa_Atual, comNota, certificado,
                                                                    NF_Serie_Selecionado.trimmed().toLongLong(),
                                                                    edtNumero->text().trimmed().toLongLong()));
    return std::make_unique<TrptCQ_Certificado_Qualidade>(cdsCQ_Certificado, comNota, chkCertificado_em_Ingles->isChecked());
}

// One of the two boxes is enough to print. After the preview, the mail address is taken from the
// technical sheet of the customer who placed the first row's sales order; without an order there
// is no lookup and the address stays empty.
void TfrmCQ_Emissao_Certificado::btnImprimir_CertificadoClick()
{
    if (edtCertificado->text().trimmed().isEmpty() && edtNumero->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Deve Indicar um Certificado ou uma Nota Fiscal para Impressão!"));
        edtLote->setFocus();
        return;
    }
    std::unique_ptr<TrptCQ_Certificado_Qualidade> impressao = Preparar_Impressao();
    vx::report::preview(impressao->Relatorio(), this);

    QString endereco;
    if (impressao->Pedido_Primeira_Linha() > 0)
        endereco = Select_Generico_Valor_SCQ(
                       QStringLiteral("Select IsNull(F.EMail_Destino_Certif_Qualidade, '')  From VD_Pedido P, VD_Ficha_Tecnica_Cliente F"
                                      "  Where P.ID_Pedido_Venda = %1    and F.ID_Terceiro = P.ID_Terceiro")
                           .arg(vx::sqlNumber(impressao->Pedido_Primeira_Linha())))
                       .trimmed();
    // No address ends the routine without a message, and Enviar_Email keeps its value, so the
    // request still holds for the next print.
    if (!Enviar_Email || endereco.isEmpty())
        return;
    Enviar_Certificados_por_Email(*impressao, endereco);
}

// The number is padded with zeros to seven digits: 45871 gives Certif_NF_0045871_ and then the
// trade name. The complete name goes through Nome_Valido because the trade name is free text.
QString TfrmCQ_Emissao_Certificado::Nome_Arquivo_PDF(qint64 Numero_NF, const QString &Nome_Fantasia)
{
    return TAnexo_PDF::Nome_Valido(QStringLiteral("Certif_NF_") + Preencher_Zeros_Esquerda(QString::number(Numero_NF), 7) + QLatin1Char('_')
                                   + Nome_Fantasia + QStringLiteral(".pdf"));
}

// Sends the report just previewed as a PDF attachment. Subject and body carry the padded invoice
// number and the trade name looked up for the current company, not for the customer.
void TfrmCQ_Emissao_Certificado::Enviar_Certificados_por_Email(TrptCQ_Certificado_Qualidade &Impressao, const QString &Endereco)
{
    const QString nomeFantasia = Retornar_Nome_Fantasia_Terceiro(Retornar_Terceiro_Empresa_Atual());
    const QString numero = Preencher_Zeros_Esquerda(QString::number(Impressao.Numero_Nota_Primeira_Linha()), 7);
    Resposta_Comando resposta;
    {
        // The attachment object lives in this block alone, so it is gone before a refusal message
        // can hold the routine up.
        const TAnexo_PDF anexo(Impressao.Relatorio(), Nome_Arquivo_PDF(Impressao.Numero_Nota_Primeira_Linha(), nomeFantasia));
        resposta = Enviar_EMail_Externo_Anexo(Endereco, QStringLiteral("Certificado NF %1 - %2").arg(numero, nomeFantasia),
                                              QStringLiteral("Segue Certificado NF %1 - %2").arg(numero, nomeFantasia), anexo);
    }
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return;
    }
    // The request is cleared once a mail is accepted, so printing again does not send a second
    // one. A refusal returns earlier and leaves it set for another try.
    Enviar_Email = false;
}

// Openers find the window by this text, so it has to stay equal to the name they use.
void registerWindows_UfrmCQ_Emissao_Certificado()
{
    vx::registerWindow<TfrmCQ_Emissao_Certificado>(QStringLiteral("TfrmCQ_Emissao_Certificado"));
}
