/*
 * Maintains the production orders of a company: it lists, inserts, alters, deletes and finalises
 * them and opens their processes. What is shown follows the current record of
 * cdsPR_Ordem_Producao, whose scroll handler reloads the process grid, the header boxes and the
 * state of the buttons. Sentenca_SQL_Padrao is the list to go back to after a change, and
 * Sentenca_SQL_Atual is the one reopened after the process window closes. Inserting and altering
 * go through the base form and the dataset, while deleting and finalising are XML commands that
 * the server may refuse with a text. The order's status decides which of these actions are offered
 * or accepted.
 */
#include "client/production/UfrmPR_Ordem_Producao.h"

#include "client/production/Producao_Comandos.h"
#include "client/production/Producao_Formulario.h"
#include "client/production/Producao_Sql.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmMotivo_de_Cancelamento.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/Saldos_em_Estoque.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace Ordem_Producao {

// Including, altering and deleting production orders.
constexpr int kIncluir_Alterar_Excluir_OP = 170;
// The lot picker is asked on behalf of a production order.
constexpr int kProcesso_Ordem_Producao = 1;
// The one warehouse for which Verificar_Quantidade_Disponivel can accept an order without a
// positive quantity.
constexpr int kAlmoxarifado_Material_em_Processo = 2;

// The leading space separates the clause from the select it is appended to. Ascending numbers put
// a newly numbered order at the end, which btnconfirmarClick relies on when it calls last().
const QString kOrdem = QStringLiteral(" Order By ID_Ordem_Producao");

} // namespace Ordem_Producao

TfrmPR_Ordem_Producao::TfrmPR_Ordem_Producao(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPR_Ordem_Producao"));
    setWindowTitle(QStringLiteral("Ordem de Produção / Beneficiamento"));
    Atalhos_Somente_Habilitados = true;

    // static_cast checks nothing at run time: the base form must have given the toolbar a
    // QHBoxLayout before this line.
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnFinalizar = bar.button(QStringLiteral("btnFinalizar"), QStringLiteral("finalizar_op"), QStringLiteral("Finalizar OP"),
                              [this] { btnFinalizarClick(); });
    btnDados_Cancelamento = bar.button(QStringLiteral("btnDados_Cancelamento"), QStringLiteral("dados_cancelamento"),
                                       QStringLiteral("Dados do Cancelamento"), [this] { btnDados_CancelamentoClick(); });

    // Opened before the form page is built, because the status combo box further down takes this
    // table as its list.
    Abrir_Tabela(cdsPR_Status_Ordem_Producao, QStringLiteral("SPR"), QStringLiteral("dspPR_Status_Ordem_Producao"),
                 QStringLiteral("Select * From PR_Status_Ordem_Producao"));

    // ---- Fields, in the record's order ----
    using vx::FieldType;
    auto form = Formulario(cdsPR_Ordem_Producao);
    // The number is read-only and nothing in this form assigns it, so a record being inserted has
    // none yet. Methods that need a saved order therefore test Ordem_Atual for 0.
    vx::Field *numero = form.field({"ID_Ordem_Producao", "Nº da O.P.", FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.field({"Serie_Lote_Inicial", "Série do Lote", FieldType::FixedString, 1, vx::Required});
    form.field({"ID_Lote_Inicial", "Lote", FieldType::Integer, 0, vx::Required});
    form.field({"ID_Almoxarifado_Inicial", "Almoxarifado", FieldType::Integer, 0, vx::Required});
    form.field({"ID_Terceiro_Inicial", "Terceiro", FieldType::Integer, 0, vx::Required});
    vx::Field *quantidade = form.field({"Qtde_Produto_Lote_Inicial", "Quantidade", FieldType::BCD, 18, vx::Required});
    // Up to 18 digits, three of them decimals, in line with the three decimals of the display
    // format.
    quantidade->setPrecision(18, 3);
    quantidade->setDisplayFormat(QStringLiteral("####0.000"));
    vx::Field *unidade = form.field({"Codigo_Unidade", "Unidade", FieldType::FixedString, 3, vx::Required});
    vx::Field *data = form.field({"Data_Ordem_Producao", "Data de Inclusão", FieldType::DateTime, 0, vx::Required});
    form.field({"ID_Resp_Ordem_Producao", "Responsável", FieldType::Integer, 0, vx::Required | vx::Hidden});
    vx::Field *status = form.field({"ID_Status_Ordem_Producao", "Status", FieldType::Integer, 0, vx::Required});
    form.field({"Motivo_Cancelamento", "Motivo do Cancelamento", FieldType::String, 100, vx::Hidden});
    form.field({"ID_Resp_Cancelamento", "Resp. Cancelamento", FieldType::Integer, 0, vx::Hidden});
    form.field({"Data_Cancelamento", "Data do Cancelamento", FieldType::DateTime, 0, vx::Hidden});

    // ---- Form page ----
    auto linha1 = form.row();
    dbedtID_Ordem_Producao = linha1.edit(numero, QStringLiteral("dbedtID_Ordem_Producao"));
    dbedtID_Ordem_Producao->setEnabled(false);
    linha1.edit(data, QStringLiteral("dbedtData_Ordem_Producao"))->setReadOnly(true);
    dblkpStatus_Ordem_Producao = linha1.lookup(status, cdsPR_Status_Ordem_Producao, QStringLiteral("ID_Status_Ordem_Producao"),
                                               QStringLiteral("Descr_Status_Ordem_Producao"), QStringLiteral("dblkpStatus_Ordem_Producao"));
    // The user cannot change the status by hand. A new order gets status 1 in
    // cdsPR_Ordem_ProducaoAfterInsert.
    dblkpStatus_Ordem_Producao->setEnabled(false);
    linha1.stretch();

    auto linha2 = form.row();
    edtLote = Caixa_Somente_Leitura(linha2.layout(), QStringLiteral("Lote"), QStringLiteral("edtLote"));
    edtDescr_Lote = Caixa_Somente_Leitura(linha2.layout(), QStringLiteral("Descrição do Lote"), QStringLiteral("edtDescr_Lote"));
    // Forty times the wide letter M, measured in the box's own font, so about forty characters of
    // ordinary text fit whatever the font size.
    edtDescr_Lote->setMinimumWidth(edtDescr_Lote->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('M'))));
    btnProcura_Lote = linha2.layout().add<QToolButton>(QStringLiteral("btnProcura_Lote"), nullptr, QStringLiteral("Procurar Lote"));
    btnProcura_Lote->setText(QStringLiteral("..."));
    vx::setHint(btnProcura_Lote, QStringLiteral("Procurar Lote"));
    // Stays disabled outside editing. btnIncluirClick and btnAlterarClick enable it, and
    // Habilitar_Apos_Edicao disables it again.
    btnProcura_Lote->setEnabled(false);
    vx::onClick(btnProcura_Lote, [this] { btnProcura_LoteClick(); });
    linha2.stretch();

    auto linha3 = form.row();
    edtAlmox_Inicial = Caixa_Somente_Leitura(linha3.layout(), QStringLiteral("Almoxarifado Inicial"), QStringLiteral("edtAlmox_Inicial"));
    edtTerceiro_Inicial = Caixa_Somente_Leitura(linha3.layout(), QStringLiteral("Terceiro Inicial"), QStringLiteral("edtTerceiro_Inicial"));
    edtTerceiro_Inicial->setMinimumWidth(edtTerceiro_Inicial->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('M'))));
    linha3.stretch();

    auto linha4 = form.row();
    RxDBC_Qtde_Disponivel = linha4.calc(quantidade, QStringLiteral("RxDBC_Qtde_Disponivel"));
    RxDBC_Qtde_Disponivel->setDisplayFormat(QStringLiteral("####0.000"));
    RxDBC_Qtde_Disponivel->setDotAsComma(true);
    linha4.edit(unidade, QStringLiteral("dbedtCodigo_Unidade"))->setReadOnly(true);
    edtResponsavel = Caixa_Somente_Leitura(linha4.layout(), QStringLiteral("Responsável pela Inclusão"), QStringLiteral("edtResponsavel"));
    linha4.stretch();

    // The names must match the columns and aliases of the select in Carregar_Processos, for
    // instance Tipo_Processo and Numero_de_Lote_Pai. Seven characters are enough for
    // Tipo_Processo, which that select turns into Interno or Externo.
    vx::declareFields(cdsPR_Ordem_Producao_Processo,
                      {{"ID_Ordem_Producao", "OP", FieldType::Integer},
                       {"ID_Ordem_Producao_Proc", "Nº", FieldType::Integer},
                       {"Tipo_Processo", "Tipo", FieldType::String, 7},
                       {"Nome_Fantasia", "Terceiro", FieldType::String},
                       {"Descricao_Resumida_Processo", "Processo", FieldType::String, 20},
                       {"Numero_de_Lote_Pai", "Lote Pai", FieldType::String, 12},
                       {"Descricao_Resu_Recurso", "Recurso", FieldType::String, 20},
                       {"Descricao_Status_Processo", "Status", FieldType::String, 50}});
    dsPR_Ordem_Producao_Processo.setDataSet(&cdsPR_Ordem_Producao_Processo);
    DBGrid_Processos = form.layout().add(QStringLiteral("DBGrid_Processos"), new vx::DBGrid(&dsPR_Ordem_Producao_Processo),
                                         QStringLiteral("Processos"));
    DBGrid_Processos->setReadOnly(true);
    DBGrid_Processos->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid_Processos->setColumns({
        {QStringLiteral("ID_Ordem_Producao"), QStringLiteral("OP"), 0, false},
        {QStringLiteral("ID_Ordem_Producao_Proc"), QStringLiteral("Nº")},
        {QStringLiteral("Tipo_Processo"), QStringLiteral("Tipo")},
        {QStringLiteral("Nome_Fantasia"), QStringLiteral("Terceiro")},
        {QStringLiteral("Descricao_Resumida_Processo"), QStringLiteral("Processo")},
        {QStringLiteral("Numero_de_Lote_Pai"), QStringLiteral("Lote Pai")},
        {QStringLiteral("Descricao_Resu_Recurso"), QStringLiteral("Recurso")},
        {QStringLiteral("Descricao_Status_Processo"), QStringLiteral("Status")},
    });
    DBGrid_Processos->onDoubleClick = [this] { vx::guarded([this] { DBGrid_ProcessosDblClick(); }); };

    // The handlers are attached after the widgets exist and before the orders are opened, since
    // the scroll handler writes to the grid, the boxes and the buttons.
    cdsPR_Ordem_Producao.afterInsert = [this](vx::ClientDataSet &) { cdsPR_Ordem_ProducaoAfterInsert(); };
    cdsPR_Ordem_Producao.afterScroll = [this](vx::ClientDataSet &) { cdsPR_Ordem_ProducaoAfterScroll(); };

    // The base select never holds the order clause: every open appends it.
    const QString padrao = Montar_Sentenca_SQL_Padrao();
    Abrir_Cadastro(QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao"), padrao + Ordem_Producao::kOrdem);
    // Both members get the select without its order clause. If they held it, Abrir_Ordens would
    // append a second Order By and the statement would be invalid.
    Sentenca_SQL_Padrao = padrao;
    Sentenca_SQL_Atual = padrao;
    // Called directly so that grid, header and buttons fit the first record, or the empty list,
    // without depending on an event fired by the opening.
    cdsPR_Ordem_ProducaoAfterScroll();
}

// The standard list: orders of the current company with status 1 entered by the current user. Its
// conditions are joined by And alone, and btnFinalizarClick appends an or to it. And binds tighter
// than Or, so the result reads as (company and status and user) or that one order. An order clause
// here would break this.
QString TfrmPR_Ordem_Producao::Montar_Sentenca_SQL_Padrao()
{
    return QStringLiteral("Select *  From PR_Ordem_Producao  Where ID_Empresa = %1    and ID_Status_Ordem_Producao = 1"
                          "    and ID_Resp_Ordem_Producao = %2")
        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(frmMain->Entidade_Atual));
}

// Expects a select without order clause. The direct call to the scroll handler also covers a
// result without rows, where the grid and boxes of the previous order have to be cleared.
void TfrmPR_Ordem_Producao::Abrir_Ordens(const QString &Sentenca)
{
    Reabrir_Tabela(cdsPR_Ordem_Producao, Sentenca + Ordem_Producao::kOrdem);
    cdsPR_Ordem_ProducaoAfterScroll();
}

vx::Field *TfrmPR_Ordem_Producao::Campo(const char *nome) const
{
    return cdsPR_Ordem_Producao.fieldByName(QString::fromLatin1(nome));
}

// Gives 0 when there is no current order. A record being inserted into an empty list counts as
// current, which is why isEditing is tested together with isEmpty.
int TfrmPR_Ordem_Producao::Ordem_Atual() const
{
    const vx::ClientDataSet &ds = cdsPR_Ordem_Producao;
    if (!ds.active() || (ds.isEmpty() && !ds.isEditing()))
        return 0;
    return int(Campo("ID_Ordem_Producao")->asInteger());
}

// Follows the same rule as Ordem_Atual. The 0 it gives without a record matches none of the status
// numbers tested in this form, so an empty list offers neither finalising nor printing.
int TfrmPR_Ordem_Producao::Status_Atual() const
{
    const vx::ClientDataSet &ds = cdsPR_Ordem_Producao;
    if (!ds.active() || (ds.isEmpty() && !ds.isEditing()))
        return 0;
    return int(Campo("ID_Status_Ordem_Producao")->asInteger());
}

// ---- Showing ----

void TfrmPR_Ordem_Producao::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    // The window that opens this one can pass an order number as a dynamic property. It is read
    // here and not in the constructor, because a property can be set only once the object exists.
    vx::takeProperty(this, "ID_OP_a_Retornar", ID_OP_a_Retornar);
    if (ID_OP_a_Retornar > 0) {
        // This select has no company, status or user condition, so the requested order is shown
        // whatever its state. Only Sentenca_SQL_Atual changes: the standard list stays in
        // Sentenca_SQL_Padrao for later, for instance after a deletion.
        Sentenca_SQL_Atual = QStringLiteral("Select *  From PR_Ordem_Producao  Where ID_Ordem_Producao = ") + vx::sqlNumber(ID_OP_a_Retornar);
        Abrir_Ordens(Sentenca_SQL_Atual);
    }
    Habilitar_Apos_Edicao();
    cdsPR_Ordem_ProducaoAfterScroll();
}

// ---- Insert ----

void TfrmPR_Ordem_Producao::btnIncluirClick()
{
    // A true answer permits the action. The same behaviour number guards altering and deleting.
    if (!frmMain->Verificar_Comportamento_Entidade(Ordem_Producao::kIncluir_Alterar_Excluir_OP, false)) {
        vx::information(QStringLiteral("Você não tem permissão para realizar esta ação!"));
        return;
    }
    TfrmPadraoCadastro::btnIncluirClick();
    btnFinalizar->setEnabled(false);
    // Tells btnconfirmarClick that the record is new and the list must be reopened to show it.
    // Confirming and cancelling both clear it, otherwise a later alteration would be treated as an
    // insertion.
    Botao_Incluir_Pressionado = true;
    btnProcura_Lote->setEnabled(true);
    btnProcura_Lote->setFocus();
    // The grid is locked while editing, as a new order has no number yet to which processes could
    // belong.
    DBGrid_Processos->setEnabled(false);
}

// Fills in the required fields that the user does not enter. Company, user and status 1 are
// exactly the conditions of Montar_Sentenca_SQL_Padrao, so the new order appears in the list that
// is reopened after saving.
void TfrmPR_Ordem_Producao::cdsPR_Ordem_ProducaoAfterInsert()
{
    Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    Campo("Data_Ordem_Producao")->setAsDateTime(vx::now());
    Campo("ID_Resp_Ordem_Producao")->setAsInteger(frmMain->Entidade_Atual);
    Campo("ID_Status_Ordem_Producao")->setAsInteger(1);
}

// ---- The initial lot ----

void TfrmPR_Ordem_Producao::btnProcura_LoteClick()
{
    // Field values can be set only while the record is in insert or edit state.
    if (!cdsPR_Ordem_Producao.isEditing())
        return;
    // The result is empty when no lot was chosen. A true answer from the inspection check also
    // ends the method, before any field has been touched.
    const std::optional<Lote_Escolhido_Saldos> lote = Escolher_Lote_no_Saldo(this, Ordem_Producao::kProcesso_Ordem_Producao);
    if (!lote || Verificar_Lote_Aguardando_Inspecao(lote->Serie_Lote, int(lote->ID_Lote)))
        return;
    Campo("ID_Almoxarifado_Inicial")->setAsInteger(lote->ID_Almoxarifado);
    Campo("ID_Terceiro_Inicial")->setAsInteger(lote->ID_Terceiro);
    Campo("Serie_Lote_Inicial")->setAsString(lote->Serie_Lote);
    Campo("ID_Lote_Inicial")->setAsInteger(lote->ID_Lote);
    // What is proposed is the free quantity, not the whole balance: 1000.000 in stock with 250.000
    // reserved gives 750.000. The result may be zero, which Verificar_Quantidade_Disponivel judges
    // on confirming.
    Campo("Qtde_Produto_Lote_Inicial")->setAsDecimal(lote->Saldo_Lote - lote->Qtde_Reservada);
    // The unit belongs to the product, so it is reached through the lot's ID_Produto.
    const Vetor_Dinamico_Padrao unidade = Select_Generico_Linha_SPR(
        QStringLiteral("Select B.Codigo_Unidade  From CE_Lote A, CE_Produto B  Where A.ID_Empresa = %1    and A.Serie_Lote = %2"
                       "    and A.ID_Lote = %3    and B.ID_Produto = A.ID_Produto")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(lote->Serie_Lote.trimmed()), vx::sqlNumber(lote->ID_Lote)));
    if (!unidade.isEmpty())
        Campo("Codigo_Unidade")->setAsString(unidade.at(0).trimmed());
    // Setting fields does not move the record, so no scroll event refreshes the boxes. They have
    // to be loaded again here.
    Carregar_Cabecalho();
}

// ---- Alter ----

void TfrmPR_Ordem_Producao::btnAlterarClick()
{
    if (!frmMain->Verificar_Comportamento_Entidade(Ordem_Producao::kIncluir_Alterar_Excluir_OP, false)) {
        vx::information(QStringLiteral("Você não tem permissão para realizar esta ação!"));
        return;
    }
    if (Ordem_Atual() == 0)
        return;
    const int status = Status_Atual();
    // Orders with status 3 or 4 are closed to alteration. Status 4 is also the one for which the
    // cancellation data can be opened.
    if (status == 3 || status == 4) {
        vx::information(QStringLiteral("Alteração não permitida! Verifique o status!"));
        return;
    }
    // Processes carry their own parent lot, so the order's initial lot may be changed only while
    // there are none. The test uses the list that Carregar_Processos loaded for the current order.
    if (cdsPR_Ordem_Producao_Processo.active() && !cdsPR_Ordem_Producao_Processo.isEmpty()) {
        vx::information(QStringLiteral("Impossível efetuar esta operação! Existem processos cadastrados!"));
        return;
    }
    // The base form starts the editing first. After that the grid and finalising are locked and
    // the lot search is opened, until Habilitar_Apos_Edicao reverses this.
    TfrmPadraoCadastro::btnAlterarClick();
    DBGrid_Processos->setEnabled(false);
    btnFinalizar->setEnabled(false);
    btnProcura_Lote->setEnabled(true);
}

// ---- Confirm ----

bool TfrmPR_Ordem_Producao::Verificar_Quantidade_Disponivel()
{
    // A positive quantity passes at once, without asking the server. A null, zero or negative one
    // is accepted only in the material-in-process warehouse, for a third party other than the
    // current company, and when nothing pending uses the same lot position. If any of these fails,
    // the user gets the message and false is returned.
    const vx::Field *quantidade = Campo("Qtde_Produto_Lote_Inicial");
    if (!quantidade->isNull() && quantidade->asDecimal() > vx::Decimal())
        return true;
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const QString serie = vx::sqlText(Campo("Serie_Lote_Inicial")->asString().trimmed());
    const QString lote = vx::sqlNumber(Campo("ID_Lote_Inicial")->asInteger());
    const QString almoxarifado = vx::sqlNumber(Campo("ID_Almoxarifado_Inicial")->asInteger());
    const QString terceiro = vx::sqlNumber(Campo("ID_Terceiro_Inicial")->asInteger());
    // These two conditions need no lot query, so they are tested first and the counts are read
    // only if both hold.
    bool permitido = Campo("ID_Almoxarifado_Inicial")->asInteger() == Ordem_Producao::kAlmoxarifado_Material_em_Processo
                     && Campo("ID_Terceiro_Inicial")->asInteger() != Retornar_Terceiro_Empresa_Atual();
    if (permitido) {
        // Verificar_Lote_em_Uso_em_Ordem_Pendente: pending processes on the lot position, external
        // processes sent out on the lot, and open orders on the lot position (this one included).
        const Vetor_Dinamico_Padrao uso = Select_Generico_Linha_SPR(
            QStringLiteral("Select (Select Count(*)  From PR_Ordem_Producao_Processo  Where ID_Empresa = %1    and Serie_Lote_Pai = %2"
                           "    and ID_Lote_Pai = %3    and ID_Almoxarifado_Pai = %4    and ID_Terceiro_Pai = %5"
                           "    and ID_Status_Processo In (1, 2)),"
                           " (Select Count(*)  From PR_Ordem_Producao_Processo  Where ID_Empresa = %1    and Serie_Lote_Pai = %2"
                           "    and ID_Lote_Pai = %3    and Processo_Interno = 'N'"
                           "    and (ID_Pedido_Compra > 0 or ID_Expedicao > 0)    and ID_Status_Processo In (1, 2)),"
                           " (Select Count(*)  From PR_Ordem_Producao  Where ID_Empresa = %1    and Serie_Lote_Inicial = %2"
                           "    and ID_Lote_Inicial = %3    and ID_Almoxarifado_Inicial = %4    and ID_Terceiro_Inicial = %5"
                           "    and ID_Status_Ordem_Producao In (1, 2))")
                .arg(empresa, serie, lote, almoxarifado, terceiro));
        // An answer with fewer than three counts refuses the quantity, so a select that brings
        // nothing back does not let the order through.
        permitido = uso.size() >= 3;
        // One count above zero is enough to refuse: 0, 0 and 0 pass, while 0, 1 and 0 do not.
        for (const QString &contagem : uso)
            permitido = permitido && contagem.trimmed().toLongLong() == 0;
    }
    if (!permitido)
        vx::information(QStringLiteral("Quantidade Disponível não permitida para o Lote/Almoxarifado/Terceiro"));
    return permitido;
}

bool TfrmPR_Ordem_Producao::Verificar_Lote_Exige_Ordem_Corte_Terceiros()
{
    // Counts the cases in which the lot belongs to a third party, that owner's technical sheet
    // demands a cutting order, and the first parent lot has none. Null, empty and blank texts all
    // count as none through IsNull and the trims. The cutting order is looked up on the first
    // parent, not on the lot itself. A true result means that the confirmation must stop.
    const QString exige = Select_Generico_Valor_SPR(
        QStringLiteral("Select Count(*)  From CE_Lote A, VD_Ficha_Tecnica_Cliente B, CE_Lote C"
                       "  Where A.ID_Empresa = %1    and A.Serie_Lote = %2    and A.ID_Lote = %3"
                       "    and B.ID_Terceiro = A.Proprietario_Lote    and C.ID_Empresa = A.ID_Empresa"
                       "    and C.Serie_Lote = A.Primeiro_Lote_Pai_Serie_Lote    and C.ID_Lote = A.Primeiro_Lote_Pai_ID_Lote"
                       "    and A.Proprietario_Lote <> %4    and B.Exigir_Ordem_Corte_Mat_Terceiros = 'S'"
                       "    and IsNull(LTrim(RTrim(C.Ordem_de_Corte_Mat_Terceiros)), '') = ''")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Campo("Serie_Lote_Inicial")->asString().trimmed()),
                 vx::sqlNumber(Campo("ID_Lote_Inicial")->asInteger()), vx::sqlNumber(Retornar_Terceiro_Empresa_Atual())));
    // An empty answer converts to 0 and is taken as no demand, unlike the counts in
    // Verificar_Quantidade_Disponivel, where a missing answer refuses.
    if (exige.trimmed().toLongLong() <= 0)
        return false;
    vx::information(QStringLiteral("Para este Lote, é obrigatório o preenchimento da Ordem de Corte de Materiais de Terceiros!!!"));
    return true;
}

void TfrmPR_Ordem_Producao::btnconfirmarClick()
{
    // The control being edited has to hand its value to the record first, because the checks below
    // read the record and not the widgets. If that fails, nothing is saved.
    if (!cdsPR_Ordem_Producao.isEditing() || !Gravar_Controle_Atual())
        return;
    if (!Verificar_Quantidade_Disponivel())
        return;
    const QString serie = Campo("Serie_Lote_Inicial")->asString().trimmed();
    const int lote = int(Campo("ID_Lote_Inicial")->asInteger());
    // The second check runs only if the first did not object, so the user sees one warning at a
    // time. Both come before the base class saves.
    if (Avisar_Lote_Exige_NF_Simbolica(serie, lote) || Verificar_Lote_Exige_Ordem_Corte_Terceiros())
        return;
    TfrmPadraoCadastro::btnconfirmarClick();
    // Atualizacao_OK carries the outcome of the save. After a failure the buttons and the
    // insertion flag stay as they are, so the user can correct the record and confirm again.
    if (!Atualizacao_OK)
        return;
    Habilitar_Apos_Edicao();
    // A new order goes back to the standard list, even if a search was shown before, because that
    // search might not include it. The last record is the one with the highest number. An altered
    // order keeps the current list and position.
    if (Botao_Incluir_Pressionado) {
        Sentenca_SQL_Padrao = Montar_Sentenca_SQL_Padrao();
        Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
        Abrir_Ordens(Sentenca_SQL_Padrao);
        cdsPR_Ordem_Producao.last();
    }
    Botao_Incluir_Pressionado = false;
    cdsPR_Ordem_ProducaoAfterScroll();
}

// ---- Cancel ----

void TfrmPR_Ordem_Producao::btnCancelarClick()
{
    // The base class discards the edit first, so the final refresh shows the record that is
    // current afterwards and not the abandoned values.
    TfrmPadraoCadastro::btnCancelarClick();
    Habilitar_Apos_Edicao();
    Botao_Incluir_Pressionado = false;
    cdsPR_Ordem_ProducaoAfterScroll();
}

void TfrmPR_Ordem_Producao::Habilitar_Apos_Edicao()
{
    // Undoes what btnIncluirClick and btnAlterarClick locked. Enabling btnFinalizar does not show
    // it: its visibility depends on the status and is set in cdsPR_Ordem_ProducaoAfterScroll.
    DBGrid_Processos->setEnabled(true);
    btnFinalizar->setEnabled(true);
    btnProcura_Lote->setEnabled(false);
    dbedtID_Ordem_Producao->setEnabled(false);
}

// ---- Delete ----

void TfrmPR_Ordem_Producao::btnExcluirClick()
{
    if (!frmMain->Verificar_Comportamento_Entidade(Ordem_Producao::kIncluir_Alterar_Excluir_OP, false)) {
        vx::information(QStringLiteral("Você não tem permissão para realizar esta ação!"));
        return;
    }
    const int ordem = Ordem_Atual();
    if (ordem == 0) {
        vx::information(QStringLiteral("Não Existem dados a serem excluídos."));
        return;
    }
    // Only status 1 may be deleted. This is narrower than altering, which refuses just 3 and 4.
    if (Status_Atual() != 1) {
        vx::information(QStringLiteral("Exclusão não permitida! Verifique o status!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Deseja Excluir este Registro??")))
        return;
    // The order is deleted by a server command and not through the dataset. The root element names
    // the operation, and a refusal is looked for in mensagem_retorno, whereas finalising uses
    // mensagem_de_rejeicao.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("excluir_pr_ordem_producao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), QString::number(ordem));
    const QString recusa =
        Texto_da_Recusa(Executar_Comando(Enviar_Comando_SPR, comando), QStringLiteral("mensagem_retorno"));
    // An empty text means that the server accepted. After a refusal the list is left as it is.
    if (!recusa.isEmpty()) {
        vx::information(recusa);
        return;
    }
    // The dataset knows nothing of the server's deletion, so the list is read again to make the
    // order disappear.
    Abrir_Ordens(Sentenca_SQL_Padrao);
    cdsPR_Ordem_Producao.last();
}

// ---- Finalise ----

void TfrmPR_Ordem_Producao::btnFinalizarClick()
{
    // Without a current order the user is not even asked, because the condition stops at its first
    // part.
    const int ordem = Ordem_Atual();
    if (ordem == 0 || !vx::confirm(QStringLiteral("Deseja realmente finalizar a ordem de produção?")))
        return;
    // Hidden until the order is shown again: a refused order cannot be sent twice by accident.
    btnFinalizar->setVisible(false);
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("finalizar_pr_ordem_producao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), QString::number(ordem));
    const QString recusa =
        Texto_da_Recusa(Executar_Comando(Enviar_Comando_SPR, comando), QStringLiteral("mensagem_de_rejeicao"));
    if (!recusa.isEmpty()) {
        vx::information(recusa);
        return;
    }
    // The finalised order stays in view although it is no longer open.
    Sentenca_SQL_Padrao = Montar_Sentenca_SQL_Padrao() + QStringLiteral(" or ID_Ordem_Producao = ") + vx::sqlNumber(ordem);
    // Keeps both selects equal, so that returning from the process window also shows the finalised
    // order.
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Abrir_Ordens(Sentenca_SQL_Padrao);
    // Reopening loses the position, so the order is looked up again by its number.
    cdsPR_Ordem_Producao.locate(QStringLiteral("ID_Ordem_Producao"), vx::Value(qint64(ordem)));
}

// ---- Print, cancellation data, search ----

void TfrmPR_Ordem_Producao::btnImprimirClick()
{
    const vx::ClientDataSet &ds = cdsPR_Ordem_Producao;
    if (!ds.active() || ds.isEmpty() || ds.eof())
        return;
    const int ordem = Ordem_Atual();
    // The report window takes the order number from a dynamic property. The number is copied to a
    // local variable first, and the callback captures it by reference.
    vx::WindowRegistry::instance().open(QStringLiteral("TrptPR_Ordem_de_Producao"), this,
                                        [&](QWidget &w) { w.setProperty("ID_Ordem_Producao", ordem); });
}

void TfrmPR_Ordem_Producao::btnDados_CancelamentoClick()
{
    if (Ordem_Atual() == 0)
        return;
    TfrmMotivo_de_Cancelamento informacoes(this);
    informacoes.Identificador_Processo = QStringLiteral("OP: ") + QString::number(Ordem_Atual());
    const vx::Field *data = Campo("Data_Cancelamento");
    // A null date becomes an empty text instead of being formatted as if it were a real date.
    informacoes.Data_Cancelamento = data->isNull() ? QString() : vx::dateTimeToStr(data->asDateTime());
    informacoes.Motivo_Cancelamento = Campo("Motivo_Cancelamento")->asString();
    informacoes.ID_Entidade_Resp_Cancelamento = int(Campo("ID_Resp_Cancelamento")->asInteger());
    vx::showModal(informacoes);
}

void TfrmPR_Ordem_Producao::btnFiltrarClick()
{
    QString sentenca;
    // The first callback is empty because the search window needs no input. The second takes the
    // select that the window leaves in its Sentenca_SQL property.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_PR_Ordem_Producao"), this, {},
                                        [&](QWidget &w) { sentenca = w.property("Sentenca_SQL").toString(); });
    // An empty select, as when the search brings none, returns to the standard list. A select from
    // the search must come without an order clause, because Abrir_Ordens adds one.
    Sentenca_SQL_Padrao = sentenca.trimmed().isEmpty() ? Montar_Sentenca_SQL_Padrao() : sentenca;
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Abrir_Ordens(Sentenca_SQL_Padrao);
}

// ---- Processes ----

void TfrmPR_Ordem_Producao::DBGrid_ProcessosDblClick()
{
    // While an order is being edited the double click is ignored, since the list is reopened below
    // and the edit would be lost.
    if (Editando())
        return;
    const int ordem = Ordem_Atual();
    if (ordem == 0)
        return;
    const vx::ClientDataSet &processos = cdsPR_Ordem_Producao_Processo;
    // An order without processes gives 0, and the window is opened all the same, with the order
    // number and no selected process.
    const int processo = processos.active() && !processos.isEmpty()
                             ? int(processos.fieldByName(QStringLiteral("ID_Ordem_Producao_Proc"))->asInteger())
                             : 0;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Ordem_Producao_Processo"), this, [&](QWidget &w) {
        w.setProperty("ID_Ordem_Producao", ordem);
        w.setProperty("ID_Ordem_Producao_Proc_Selecionado", processo);
    });
    // The list the user was looking at (a single order opened by another window included).
    Abrir_Ordens(Sentenca_SQL_Atual);
    // The order number was saved before the window opened, because reopening the list moves away
    // from the current record.
    cdsPR_Ordem_Producao.locate(QStringLiteral("ID_Ordem_Producao"), vx::Value(qint64(ordem)));
}

// ---- Showing an order ----

void TfrmPR_Ordem_Producao::cdsPR_Ordem_ProducaoAfterScroll()
{
    // Does nothing until the constructor has created the grid.
    if (!DBGrid_Processos)
        return;
    Carregar_Processos();
    Carregar_Cabecalho();
    const int status = Status_Atual();
    // Status 1 shows finalising, 2 shows printing, and 4 enables the cancellation data. With no
    // order the status is 0, so the first two are hidden and the third is disabled.
    btnFinalizar->setVisible(status == 1);
    btnImprimir->setVisible(status == 2);
    btnDados_Cancelamento->setEnabled(status == 4);
}

void TfrmPR_Ordem_Producao::Carregar_Processos()
{
    // The left join keeps processes without a third party in the list, while the inner joins
    // require a process type, a resource and a status. Without a current order the filter is
    // number 0, so the select replaces the previous order's processes instead of leaving them in
    // the grid.
    const QString sentenca =
        QStringLiteral("Select A.ID_Ordem_Producao, A.ID_Ordem_Producao_Proc,"
                                " Case A.Processo_Interno When 'N' Then 'Externo' When 'S' Then 'Interno'"
                                " Else A.Processo_Interno End As Tipo_Processo,"
                                " T.Nome_Fantasia, B.Descricao_Resumida_Processo, %1 As Numero_de_Lote_Pai,"
                                " R.Descricao_Resu_Recurso, S.Descricao_Status_Processo"
                                "  From PR_Ordem_Producao_Processo A"
                                "  Left Outer Join PG_Terceiro T On T.ID_Terceiro = A.ID_Terceiro_Processo"
                                "  Inner Join PR_Tipo_Processo B On B.ID_Tipo_Processo = A.ID_Tipo_Processo    and B.ID_Empresa = A.ID_Empresa"
                                "  Inner Join PR_Recurso R On R.ID_Recurso = A.ID_Recurso"
                                "  Inner Join PR_Status_Processo S On S.ID_Status_Processo = A.ID_Status_Processo"
                                "  Where A.ID_Ordem_Producao = %2"
                                "  Order By A.ID_Ordem_Producao_Proc")
                     .arg(Numero_de_Lote_Producao(QStringLiteral("A.Serie_Lote_Pai"), QStringLiteral("A.ID_Lote_Pai")),
                          vx::sqlNumber(Ordem_Atual()));
    // The first call has to name the server and the provider. Later calls only exchange the select
    // of the dataset that is already open.
    if (cdsPR_Ordem_Producao_Processo.active())
        Reabrir_Tabela(cdsPR_Ordem_Producao_Processo, sentenca);
    else
        Abrir_Tabela(cdsPR_Ordem_Producao_Processo, QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao_Processo"), sentenca);
}

void TfrmPR_Ordem_Producao::Carregar_Cabecalho()
{
    // The boxes stand in the order of the select's columns: lot number, description, person
    // responsible, third party, warehouse. Changing one order means changing the other, because
    // they are matched by position.
    QLineEdit *caixas[] = {edtLote, edtDescr_Lote, edtResponsavel, edtTerceiro_Inicial, edtAlmox_Inicial};
    Vetor_Dinamico_Padrao linha;
    // During an insertion the order number is still 0 although a lot may have been chosen, so
    // editing also counts. Without a lot series nothing is queried and the boxes are cleared.
    const QString serie = Ordem_Atual() != 0 || cdsPR_Ordem_Producao.isEditing() ? Campo("Serie_Lote_Inicial")->asString().trimmed()
                                                                                 : QString();
    if (!serie.isEmpty()) {
        const auto id = [this](const char *campo) { return vx::sqlNumber(Campo(campo)->asInteger()); };
        // The names come from subqueries and not from joins, so a missing person, third party or
        // warehouse leaves just its own box empty instead of dropping the whole row.
        linha = Select_Generico_Linha_SPR(
            QStringLiteral("Select %1, L.Descricao_Lote,"
                           " (Select E.Descricao_Entidade From CA_Entidade E Where E.ID_Entidade = %2),"
                           " (Select T.Razao_Social From PG_Terceiro T Where T.ID_Terceiro = %3),"
                           " (Select A.Nome_Almoxarifado From PG_Almoxarifado A Where A.ID_Almoxarifado = %4)"
                           "  From CE_Lote L  Where L.ID_Empresa = %5    and L.Serie_Lote = %6    and L.ID_Lote = %7")
                .arg(Numero_de_Lote_Producao(QStringLiteral("L.Serie_Lote"), QStringLiteral("L.ID_Lote")), id("ID_Resp_Ordem_Producao"),
                     id("ID_Terceiro_Inicial"), id("ID_Almoxarifado_Inicial"), vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(serie),
                     id("ID_Lote_Inicial")));
    }
    // Unless all five columns arrived, every box is emptied, so no text of the previous order
    // remains.
    const bool comLinha = linha.size() >= int(std::size(caixas));
    for (std::size_t i = 0; i < std::size(caixas); ++i)
        caixas[i]->setText(comLinha ? linha.at(int(i)).trimmed() : QString());
}

void registerWindows_UfrmPR_Ordem_Producao()
{
    // The registered name is what other windows pass to the registry to open this one, so it must
    // stay in step with them.
    vx::registerWindow<TfrmPR_Ordem_Producao>(QStringLiteral("TfrmPR_Ordem_Producao"));
}
