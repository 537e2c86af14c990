/*
 * Builds the receipt form, keeps its boxes in step with the current row and sends decisions to the
 * server. FormShow takes the properties, writes the contract's select and opens it; from then on
 * scrolling leads to Mostrar_Recebimento, which sets the approval buttons, the names and the
 * prices. Mostrando_ mutes that path while code reopens the receipts, and one explicit call of
 * Mostrar_Recebimento follows. Entering, changing and confirming run the base handler and then
 * look at the dataset's state to learn whether it went through. Sentenca_SQL_Atual holds the
 * select in force, shared by reloading and filtering.
 */
#include "client/purchasing/UfrmCO_Contrato_Item_Recebimento.h"

#include "client/purchasing/Controles_Compras.h"
#include "client/purchasing/Notificacao_Contrato.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Agora_em_Segundos.h"
#include "client/shell/Consultas.h"
#include "client/shell/EMail.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>

namespace {

// Passed to Procurar_Responsavel when another approver is picked, and used nowhere else here.
constexpr int kRC_Grupo_Aprovadores = 3;
namespace SR = vx::domain::Status_Recebimento_Contrato;

// Two decimals and no thousands separator. The unit price written with it is read back from its
// box by Calcular_Preco_Total, so a changed format must still be one that strToDecimalDef can
// parse.
const QString kRC_Formato_Valor = QStringLiteral("#####0.00");

} // namespace

// Fields, rows and handlers are set up before Abrir_Cadastro opens the register. The select given
// there asks for contract 0, a placeholder until FormShow knows the contract and opens the real
// rows. The list of items is bound here but opened only in FormShow for the same reason, while the
// statuses do not depend on the contract and are opened at once.
TfrmCO_Contrato_Item_Recebimento::TfrmCO_Contrato_Item_Recebimento(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCO_Contrato_Item_Recebimento"));
    setWindowTitle(QStringLiteral("Cadastro de Recebimento de Itens"));
    using FT = vx::FieldType;
    auto form = Formulario(cdsCO_Contrato_Item_Recebimento);
    auto *id = form.field({"ID_Contrato_Item_Recebimento", "Item", FT::AutoInc, 0, vx::ReadOnly});
    id->setDisplayFormat(QStringLiteral("000000"));
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Contrato", "Contrato", FT::Integer, 0, vx::Hidden});
    auto *item = form.field({"ID_Contrato_Item", "Item Contrato", FT::Integer, 0, vx::Required});
    auto *vencimento = form.field({"Data_Prev_Contrato_ItemRec", "Data de Vencimento NF", FT::DateTime, 0, vx::Required});
    auto *quantidade = form.field({"Qtde_Contrato_ItemRec", "Quantidade", FT::BCD, 0, vx::Required});
    // Three decimals for the quantity, against two for the expenses below, so that a fraction such
    // as 2.125 can be kept.
    quantidade->setPrecision(18, 3);
    quantidade->setDisplayFormat(QStringLiteral("##0.000"));
    auto *inclusao = form.field({"Data_Incl_Contrato_ItemRec", "Data Inclusão", FT::DateTime});
    inclusao->setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    form.field({"ID_Resp_Incl_Contrato_ItemRec", "Responsável Inclusão", FT::Integer, 0, vx::Hidden});
    auto *aprovacao = form.field({"Data_Aprov_Contrato_ItemRec", "Data Aprovação", FT::DateTime, 0, vx::ReadOnly});
    aprovacao->setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    form.field({"ID_RespAprov_Contrato_ItemRec", "Responsável Aprovação", FT::Integer, 0, vx::Hidden});
    auto *recebido = form.field({"Receb_Contrato_Item_Efetuado", "Recebimento Efetuado", FT::String, 1});
    auto *status = form.field({"ID_Status_Contrato_Item_Receb", "Status", FT::Integer});
    auto *despesas = form.field({"Outras_Despesas_Acessorias", "Desp. Acessórias", FT::BCD});
    despesas->setPrecision(18, 2);
    despesas->setDisplayFormat(kRC_Formato_Valor);

    vx::declareFields(cdsCO_Contrato_Item, {{"ID_Contrato_Item", "Item", FT::Integer}, {"Descricao_Contrato_Item", "Descrição", FT::String}});
    cdsCO_Contrato_Item.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Contrato_Item"));

    auto l1 = form.row();
    auto *dbedID = l1.edit(id, QStringLiteral("dbedtID_Contrato_Item_Recebimento"));
    dbedID->setFixedWidth(70);
    dblkp_Descricao_Item = l1.lookup(item, cdsCO_Contrato_Item, QStringLiteral("ID_Contrato_Item"), QStringLiteral("Descricao_Contrato_Item"),
                                     QStringLiteral("dblkp_Descricao_Item"));
    dblkp_Descricao_Item->setMinimumWidth(320);
    dblkpStatus_Contrato_Item_Receb = l1.lookup(status, cdsCO_Status_Contrato_Item_Receb, QStringLiteral("ID_Status_Contrato_Item_Receb"),
                                                QStringLiteral("Descr_Status_Contrato_Receb"), QStringLiteral("dblkpStatus_Contrato_Item_Receb"));
    dblkpStatus_Contrato_Item_Receb->setFixedWidth(190);
    dblkpStatus_Contrato_Item_Receb->setEnabled(false); // the workflow's, never typed
    l1.stretch();

    auto l2 = form.row();
    l2.date(vencimento);
    dbcalcQtde_Contrato_ItemRec = l2.calc(quantidade);
    dbcalcQtde_Contrato_ItemRec->setFixedWidth(110);
    lbUnidade = l2.layout().label(QStringLiteral("lbUnidade"), QString());
    dbcalcOutras_Despesas_Acessorias = l2.calc(despesas);
    dbcalcOutras_Despesas_Acessorias->setFixedWidth(110);
    edtPreco_Unitario = Caixa_de_Nome(l2.layout(), QStringLiteral("Preço Unitário"), QStringLiteral("edtPreco_Unitario"), 110);
    edtPreco_Total = Caixa_de_Nome(l2.layout(), QStringLiteral("Preço Total"), QStringLiteral("edtPreco_Total"), 110);
    l2.stretch();

    auto l3 = form.row();
    auto *dbedInclusao = l3.edit(inclusao, QStringLiteral("dbedtData_Incl_Contrato_ItemRec"));
    dbedInclusao->setFixedWidth(150);
    dbedInclusao->setReadOnly(true); // the moment of the scheduling, stamped by the window
    edtResponsavel_Inclusao = Caixa_de_Nome(l3.layout(), QStringLiteral("Responsável Inclusão"), QStringLiteral("edtResponsavel_Inclusao"), 240);
    cboRecebimento_Efetuado = l3.yesNo(recebido, QStringLiteral("cboRecebimento_Efetuado"));
    cboRecebimento_Efetuado->setEnabled(false); // the goods receipt marks it
    l3.stretch();

    auto l4 = form.row();
    edtResponsavel_Aprovacao = Caixa_de_Nome(l4.layout(), QStringLiteral("Responsável Aprovação"), QStringLiteral("edtResponsavel_Aprovacao"), 240);
    btnProcura_Responsavel_Aprovacao = Botao_de_Procura(l4.layout(), QStringLiteral("btnProcura_Responsavel_Aprovacao"),
                                                        QStringLiteral("Escolher outro Responsável pela Aprovação"));
    btnProcura_Responsavel_Aprovacao->setEnabled(false);
    auto *dbedAprovacao = l4.edit(aprovacao, QStringLiteral("dbedtData_Aprov_Contrato_ItemRec"));
    dbedAprovacao->setFixedWidth(150);
    btnAprovar = l4.layout().button(QStringLiteral("btnAprovar"), QStringLiteral("Aprovar"), [this] { btnAprovarClick(); });
    btnAprovar->setToolTip(QStringLiteral("Aprovar Item"));
    btnReprovar = l4.layout().button(QStringLiteral("btnReprovar"), QStringLiteral("Reprovar"), [this] { btnReprovarClick(); });
    btnReprovar->setToolTip(QStringLiteral("Reprovar Item"));
    l4.stretch();

    vx::onClick(btnProcura_Responsavel_Aprovacao, [this] { btnProcura_Responsavel_AprovacaoClick(); });
    // While the receipts are being reopened a change of the item shown costs no price query; the
    // refresh that follows calculates once.
    dblkp_Descricao_Item->onChange = [this] {
        if (!Mostrando_)
            vx::guarded([this] { Calcular_Preco_Total(); });
    };
    // The exit handler runs before the control writes its field: it writes it first.
    vx::onExit(dbcalcQtde_Contrato_ItemRec, [this] {
        // commit() tells whether the typed quantity reached its field. If it did not, the total
        // stays as it is, since Calcular_Preco_Total reads the quantity from the dataset and not
        // from the control.
        if (dbcalcQtde_Contrato_ItemRec->commit())
            Calcular_Preco_Total();
    });
    // Without the Mostrando_ test, a reopening followed by locate could refresh the boxes for rows
    // merely passed on the way, each time with queries to the server.
    cdsCO_Contrato_Item_Recebimento.afterScroll = [this](vx::ClientDataSet &) {
        if (!Mostrando_)
            Mostrar_Recebimento();
    };
    Atalhos_Somente_Habilitados = true;
    Abrir_Cadastro(QStringLiteral("SCO"), QStringLiteral("dspCO_Contrato_Item_Recebimento"),
                   QStringLiteral("Select *  From CO_Contrato_Item_Recebimento  Where ID_Contrato = 0"));
    Abrir_Tabela(cdsCO_Status_Contrato_Item_Receb, QStringLiteral("SCO"), QStringLiteral("dspCO_Status_Contrato_Item_Receb"),
                 QStringLiteral("Select * From CO_Status_Contrato_Item_Receb"));
}

int TfrmCO_Contrato_Item_Recebimento::Inteiro(const char *Nome) const
{
    // An empty dataset has no row to read only while in Browse. During an insert into an empty
    // list the new row's values are wanted, so the state is tested together with isEmpty.
    const vx::ClientDataSet &ds = cdsCO_Contrato_Item_Recebimento;
    if (!ds.active() || (ds.isEmpty() && ds.state() == vx::DataSetState::Browse))
        return 0;
    const vx::Field *f = ds.fieldByName(QString::fromLatin1(Nome));
    return f->isNull() ? 0 : int(f->asInteger());
}

// The order matters: the properties come first, because the item list and the receipts' select are
// both built from ID_Contrato, and the receipts come last, when the item list that turns their
// item number into a description is already open.
void TfrmCO_Contrato_Item_Recebimento::FormShow()
{
    // A property that yields no valid value leaves its field as it was, which is 0 on the first
    // showing.
    for (const auto &[nome, campo] : {std::pair{"ID_Contrato", &ID_Contrato}, std::pair{"ID_Contrato_Item", &ID_Contrato_Item},
                                      std::pair{"ID_Contrato_Item_Recebimento", &ID_Contrato_Item_Recebimento}})
        if (const QVariant v = vx::takeProperty(this, nome); v.isValid())
            *campo = v.toInt();
    vx::takeProperty(this, "Codigo_Unidade", Codigo_Unidade);
    TfrmPadraoCadastro::FormShow();
    lbUnidade->setText(Codigo_Unidade);
    Reabrir_Tabela(cdsCO_Contrato_Item, QStringLiteral("Select ID_Contrato_Item, Descricao_Contrato_Item  From CO_Contrato_Item"
                                                       "  Where ID_Contrato = ")
                                            + vx::sqlNumber(ID_Contrato) + QStringLiteral("  Order By Descricao_Contrato_Item"));
    // The current company's, as the contract's receipt list shows them.
    Sentenca_SQL_Padrao = QStringLiteral("Select *  From CO_Contrato_Item_Recebimento  Where ID_Contrato = %1  and ID_Empresa = %2"
                                         "  and ID_Status_Contrato_Item_Receb = 1  Order By ID_Contrato_Item_Recebimento")
                              .arg(vx::sqlNumber(ID_Contrato), vx::sqlNumber(frmMain->Empresa_Atual));
    // Both strings start out equal, and btnFiltrarClick later replaces both. As this select keeps
    // only status 1, the receipt asked for by the opener is found by locate only while it has that
    // status.
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    {
        // The rollback restores the flag at the end of the block, also when the opening throws. A
        // flag left on would stop the refresh on scrolling.
        QScopedValueRollback<bool> mostrando(Mostrando_, true);
        Reabrir_Tabela(cdsCO_Contrato_Item_Recebimento, Sentenca_SQL_Atual);
        if (ID_Contrato_Item_Recebimento > 0)
            cdsCO_Contrato_Item_Recebimento.locate(QStringLiteral("ID_Contrato_Item_Recebimento"),
                                                   vx::Value(qint64(ID_Contrato_Item_Recebimento)));
    }
    Mostrar_Recebimento();
}

// ---- Showing a receipt ----

int TfrmCO_Contrato_Item_Recebimento::Aprovador_Atual()
{
    // Reads one column by the receipt's key; text that is no number, blank included, becomes 0.
    // Each call is a query, so Mostrar_Botoes makes it the last condition it tests and skips it
    // for receipts that cannot be decided anyway.
    return int(vx::strToIntDef(Select_Generico_Valor_SCO(QStringLiteral("Select ID_RespAprov_Contrato_ItemRec  From CO_Contrato_Item_Recebimento"
                                                                        "  Where ID_Contrato_Item_Recebimento = ")
                                                         + vx::sqlNumber(Inteiro("ID_Contrato_Item_Recebimento")))
                                   .trimmed(),
                               0));
}

void TfrmCO_Contrato_Item_Recebimento::Mostrar_Botoes()
{
    // An insert or edit under way hides both buttons, so a decision is never offered on values not
    // yet saved.
    const bool navegando = cdsCO_Contrato_Item_Recebimento.state() == vx::DataSetState::Browse && !cdsCO_Contrato_Item_Recebimento.isEmpty();
    const int status = navegando ? Inteiro("ID_Status_Contrato_Item_Receb") : 0;
    // Only the mark N counts as pending. A null or blank mark shows neither button.
    const bool pendente =
        navegando && cdsCO_Contrato_Item_Recebimento.fieldByName(QStringLiteral("Receb_Contrato_Item_Efetuado"))->asString().trimmed() == QLatin1String("N");
    // The approver as the server has him now, not as the row was loaded.
    const bool aprovador = pendente && (status == SR::Aprovado || status == SR::Aguardando_Aprovacao)
                           && Aprovador_Atual() == frmMain->Entidade_Atual;
    // An approved receipt can here only be reproved, and one awaiting approval only approved, so
    // at most one of the two buttons is visible.
    btnReprovar->setVisible(aprovador && status == SR::Aprovado);
    btnAprovar->setVisible(aprovador && status == SR::Aguardando_Aprovacao && Inteiro("ID_Contrato_Item_Recebimento") > 0);
}

// Pairs each identifier of the row with its box, so that one loop serves both. It writes names but
// never blanks a box, so btnIncluirClick and btnCancelarClick have to deal with old names
// themselves.
void TfrmCO_Contrato_Item_Recebimento::Mostrar_Nomes()
{
    // A user not found leaves the box as it was.
    for (const auto &[coluna, caixa] : {std::pair{"ID_Resp_Incl_Contrato_ItemRec", edtResponsavel_Inclusao},
                                        std::pair{"ID_RespAprov_Contrato_ItemRec", edtResponsavel_Aprovacao}}) {
        const int entidade = Inteiro(coluna);
        if (entidade <= 0)
            continue;
        const QString nome = Retornar_Descricao_Entidade(entidade).trimmed();
        if (!nome.isEmpty())
            caixa->setText(nome);
    }
}

// The whole refresh for the current receipt. The buttons and the prices may each query the server,
// so it should run once per change of receipt and not inside a loop over the rows.
void TfrmCO_Contrato_Item_Recebimento::Mostrar_Recebimento()
{
    Mostrar_Botoes();
    Mostrar_Nomes();
    Calcular_Preco_Total();
}

// The total reads the unit price back from its box and so uses the two decimals shown. A price of
// 12.50, a quantity of 3.000 and expenses of 5.00 give 42.50; a price of 0.333 is shown as 0.33,
// and three units give 0.99. The results are for display: no field of the receipt is written.
void TfrmCO_Contrato_Item_Recebimento::Calcular_Preco_Total()
{
    // The item is taken from the lookup control, not from the dataset, so the price follows what
    // the control shows.
    const int item = dblkp_Descricao_Item->isEmptyValue() ? 0 : dblkp_Descricao_Item->keyValue().toInt();
    if (item > 0) {
        const QString preco = Select_Generico_Valor_SCO(QStringLiteral("Select Preco_Unitario_Contrato_Item  From CO_Contrato_Item"
                                                                       "  Where ID_Contrato = %1  and ID_Contrato_Item = %2")
                                                            .arg(vx::sqlNumber(ID_Contrato), vx::sqlNumber(item)))
                                  .trimmed();
        if (preco.isEmpty()) {
            edtPreco_Unitario->clear();
            edtPreco_Total->clear();
        } else {
            edtPreco_Unitario->setText(vx::formatFloat(kRC_Formato_Valor, vx::strToDecimalDef(preco)));
        }
    } else {
        edtPreco_Unitario->clear(); // no item, no price of another receipt's
    }
    const vx::Field *quantidade = cdsCO_Contrato_Item_Recebimento.fieldByName(QStringLiteral("Qtde_Contrato_ItemRec"));
    // A row exists when the list has one or when an insert is under way, even into an empty list.
    // Otherwise the total is left blank and not shown as 0.00.
    const bool registro = cdsCO_Contrato_Item_Recebimento.active()
                          && (!cdsCO_Contrato_Item_Recebimento.isEmpty() || cdsCO_Contrato_Item_Recebimento.state() != vx::DataSetState::Browse);
    if (!registro || quantidade->isNull()) {
        edtPreco_Total->clear();
        return;
    }
    // Expenses are optional, unlike the quantity: null counts as zero and the total is price times
    // quantity alone.
    const vx::Field *despesas = cdsCO_Contrato_Item_Recebimento.fieldByName(QStringLiteral("Outras_Despesas_Acessorias"));
    const vx::Decimal total = vx::strToDecimalDef(edtPreco_Unitario->text()) * quantidade->asDecimal()
                              + (despesas->isNull() ? vx::Decimal() : despesas->asDecimal());
    edtPreco_Total->setText(vx::formatFloat(kRC_Formato_Valor, total));
}

void TfrmCO_Contrato_Item_Recebimento::Recarregar_Recebimentos()
{
    Reabrir_Tabela(cdsCO_Status_Contrato_Item_Receb, QStringLiteral("Select * From CO_Status_Contrato_Item_Receb"));
    // The key is noted before the reopening, which loses the current row. The select in force runs
    // again, so a filter survives the reload, but a receipt whose new status no longer fits that
    // select is not found again.
    const int recebimento = Inteiro("ID_Contrato_Item_Recebimento");
    {
        QScopedValueRollback<bool> mostrando(Mostrando_, true);
        Reabrir_Tabela(cdsCO_Contrato_Item_Recebimento, Sentenca_SQL_Atual);
        if (recebimento > 0)
            cdsCO_Contrato_Item_Recebimento.locate(QStringLiteral("ID_Contrato_Item_Recebimento"), vx::Value(qint64(recebimento)));
    }
    Mostrar_Recebimento();
}

// ---- Register ----

void TfrmCO_Contrato_Item_Recebimento::Habilitar_Edicao(bool Editando)
{
    // Callers run this after the base handler, so that these settings have the last word. The
    // search for an approver follows the editing state, while the received mark stays disabled
    // even during editing.
    btnProcura_Responsavel_Aprovacao->setEnabled(Editando);
    cboRecebimento_Efetuado->setEnabled(false);
}

void TfrmCO_Contrato_Item_Recebimento::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    vx::ClientDataSet &ds = cdsCO_Contrato_Item_Recebimento;
    // Without a row in Insert there is nothing to receive the defaults below, so they are written
    // only if the base handler really started one.
    if (ds.state() != vx::DataSetState::Insert)
        return;
    const auto campo = [&ds](const char *nome) { return ds.fieldByName(QString::fromLatin1(nome)); };
    // Company and contract are not on the form, so they must be set here. The standard select
    // filters by both, and a receipt saved without them would not appear in the list.
    campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    campo("ID_Contrato")->setAsInteger(ID_Contrato);
    // An item is proposed only when the opener gave one. The field is required, so otherwise the
    // user has to choose it before saving.
    if (ID_Contrato_Item > 0)
        campo("ID_Contrato_Item")->setAsInteger(ID_Contrato_Item);
    campo("Data_Incl_Contrato_ItemRec")->setAsDateTime(Agora_em_Segundos());
    campo("ID_Resp_Incl_Contrato_ItemRec")->setAsInteger(frmMain->Entidade_Atual);
    campo("Receb_Contrato_Item_Efetuado")->setAsString(QStringLiteral("N"));
    campo("ID_Status_Contrato_Item_Receb")->setAsInteger(SR::Aguardando_Aprovacao);
    edtResponsavel_Inclusao->setText(frmMain->Nome_Entidade_Atual);
    // Clears the approver of the receipt shown before, because without a superior nothing below
    // writes this box. The approver then stays null until one is chosen with the search button.
    edtResponsavel_Aprovacao->clear();
    // The user's superior approves, unless another approver is chosen.
    if (const TResponsavel_Escolhido superior = Retornar_Superior_Usuario_Atual(); superior.ID > 0) {
        campo("ID_RespAprov_Contrato_ItemRec")->setAsInteger(superior.ID);
        edtResponsavel_Aprovacao->setText(superior.Nome);
    }
    Mostrar_Botoes();
    Calcular_Preco_Total();
    Habilitar_Edicao(true);
}

void TfrmCO_Contrato_Item_Recebimento::btnAlterarClick()
{
    if (!cdsCO_Contrato_Item_Recebimento.active() || cdsCO_Contrato_Item_Recebimento.isEmpty())
        return;
    // Once a receipt has been decided, its quantity and due date can no longer be changed through
    // this button, so what was approved stays as it was approved.
    if (Inteiro("ID_Status_Contrato_Item_Receb") != SR::Aguardando_Aprovacao) {
        vx::information(QStringLiteral("Impossível realizar esta operação! Status impossibilita alteração!"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    // The base handler may leave the dataset in Browse, so the approver search is enabled only
    // when editing has really begun.
    if (cdsCO_Contrato_Item_Recebimento.state() == vx::DataSetState::Edit)
        Habilitar_Edicao(true);
}

void TfrmCO_Contrato_Item_Recebimento::btnconfirmarClick()
{
    if (!Editando())
        return;
    // Noted before the base handler runs, because after a successful save the state is Browse for
    // new and changed receipts alike.
    const bool inclusao = cdsCO_Contrato_Item_Recebimento.state() == vx::DataSetState::Insert;
    TfrmPadraoCadastro::btnconfirmarClick();
    // Still in Insert or Edit means the save did not go through. The entry stays open for
    // correction, and reloading now would lose it.
    if (cdsCO_Contrato_Item_Recebimento.state() != vx::DataSetState::Browse)
        return;
    Habilitar_Edicao(false);
    Recarregar_Recebimentos();
    // A new receipt is the last of the list; a changed one stays current.
    if (inclusao)
        cdsCO_Contrato_Item_Recebimento.last();
}

void TfrmCO_Contrato_Item_Recebimento::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // Mostrar_Nomes writes a box only when it finds a name, so the names of the abandoned entry
    // are cleared before the receipt now current is shown.
    edtResponsavel_Inclusao->clear();
    edtResponsavel_Aprovacao->clear();
    Habilitar_Edicao(false);
    Mostrar_Recebimento();
}

void TfrmCO_Contrato_Item_Recebimento::btnExcluirClick()
{
    // The test compares the text displayed by the yes/no box, so it depends on that wording: if
    // the box showed another word for yes, this refusal would no longer apply.
    if (cboRecebimento_Efetuado->currentText() == QLatin1String("Sim")) {
        vx::information(QStringLiteral("Exclusão do item não permitida, o mesmo já foi recebido"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    Mostrar_Recebimento();
}

void TfrmCO_Contrato_Item_Recebimento::btnFiltrarClick()
{
    // The first callback hands the contract to the filter window and the second brings its select
    // back. Both hold references to local variables, and sentenca is read as soon as open returns,
    // so open must not return before the window is done.
    QString sentenca;
    const int contrato = ID_Contrato;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_CO_Contrato_Recebimento_Item"), this, [&](QWidget &janela) { janela.setProperty("ID_Contrato", contrato); },
        [&](QWidget &janela) { sentenca = janela.property("Sentenca_SQL").toString(); });
    // A blank select keeps the one in force, which is simply run again below. A new one replaces
    // both strings, so later reloads stay filtered until FormShow writes the standard select
    // again.
    if (!sentenca.trimmed().isEmpty()) {
        Sentenca_SQL_Padrao = sentenca;
        Sentenca_SQL_Atual = sentenca;
    }
    {
        QScopedValueRollback<bool> mostrando(Mostrando_, true);
        Reabrir_Tabela(cdsCO_Contrato_Item_Recebimento, Sentenca_SQL_Atual);
    }
    Mostrar_Recebimento();
}

void TfrmCO_Contrato_Item_Recebimento::btnProcura_Responsavel_AprovacaoClick()
{
    // Outside Insert or Edit the choice could not be written to the row, so the search is not even
    // opened.
    if (!Editando())
        return;
    const TResponsavel_Escolhido escolhido = Procurar_Responsavel(this, kRC_Grupo_Aprovadores);
    if (escolhido.ID <= 0)
        return;
    // Only the row being edited changes here. The new approver is saved with the rest of the
    // receipt by btnconfirmarClick, or dropped by btnCancelarClick.
    cdsCO_Contrato_Item_Recebimento.fieldByName(QStringLiteral("ID_RespAprov_Contrato_ItemRec"))->setAsInteger(escolhido.ID);
    edtResponsavel_Aprovacao->setText(escolhido.Nome);
}

// ---- Approval ----

void TfrmCO_Contrato_Item_Recebimento::Aprovar_Reprovar(bool Aprovar)
{
    // Writes the subject and body from the row as loaded, then passes the server command on as a
    // callback instead of sending it itself. Both callers reload the list afterwards, so whatever
    // the message needs has to be read in here.
    vx::ClientDataSet &ds = cdsCO_Contrato_Item_Recebimento;
    const auto campo = [&ds](const char *nome) { return ds.fieldByName(QString::fromLatin1(nome)); };
    const int agendador = Inteiro("ID_Resp_Incl_Contrato_ItemRec");
    const QString assunto = (Aprovar ? QStringLiteral("Aprovação - Recebimento Item do Contrato Nº ") : QStringLiteral("Reprovação - Recebimento Item do Contrato Nº "))
                            + QString::number(ID_Contrato);
    const QString quebra = QStringLiteral("\r");
    const QString corpo = (Aprovar ? QStringLiteral("Recebimento de item de contrato, aprovado por ") : QStringLiteral("Recebimento de item de contrato, reprovado por "))
                          + frmMain->Nome_Entidade_Atual + QStringLiteral(".") + quebra
                          + Linha_Recebimento_Contrato(*campo("ID_Contrato_Item_Recebimento"), dblkp_Descricao_Item->displayValue(),
                                                       *campo("Qtde_Contrato_ItemRec"), *campo("Data_Prev_Contrato_ItemRec"),
                                                       QStringLiteral("Data de Vencimento: "))
                          + quebra + quebra + quebra + QStringLiteral("Observação: ");
    // Whoever scheduled the receipt is passed on twice, by login and by number in this list. With
    // no scheduler the list stays empty.
    QStringList outros;
    if (agendador > 0)
        outros << QString::number(agendador);
    // Copied out of the dataset, so the command names the receipt the message describes even if
    // the current row changes meanwhile. The callback captures these locals by reference and must
    // therefore run before this method returns.
    const int item = Inteiro("ID_Contrato_Item");
    const int recebimento = Inteiro("ID_Contrato_Item_Recebimento");
    Notificar_Decisao_Contrato(this, assunto, corpo, Retornar_Login_Entidade(agendador).trimmed(), outros,
                               [&] { return Enviar_Comando_Recebimento_Contrato(Aprovar, ID_Contrato, item, recebimento); });
}

void TfrmCO_Contrato_Item_Recebimento::btnAprovarClick()
{
    if (!cdsCO_Contrato_Item_Recebimento.active() || cdsCO_Contrato_Item_Recebimento.isEmpty())
        return;
    // Declining skips only the command. The list is reloaded either way, which also brings in
    // decisions made on other machines and sets the buttons anew.
    if (vx::confirm(QStringLiteral("Confirma aprovação do recebimento deste item de contrato?")))
        Aprovar_Reprovar(true);
    Recarregar_Recebimentos();
}

void TfrmCO_Contrato_Item_Recebimento::btnReprovarClick()
{
    if (!cdsCO_Contrato_Item_Recebimento.active() || cdsCO_Contrato_Item_Recebimento.isEmpty())
        return;
    // The button may have been on screen for a while, so the server is asked once more who the
    // approver is. If that is now someone else, no question appears and the reload below sets the
    // buttons by the present state.
    if (Aprovador_Atual() == frmMain->Entidade_Atual && vx::confirm(QStringLiteral("Confirma reprovação do recebimento deste item de contrato?")))
        Aprovar_Reprovar(false);
    Recarregar_Recebimentos();
}

void registerWindows_UfrmCO_Contrato_Item_Recebimento()
{
    // The string is the name by which other windows open this one, so it has to match the one they
    // use.
    vx::registerWindow<TfrmCO_Contrato_Item_Recebimento>(QStringLiteral("TfrmCO_Contrato_Item_Recebimento"));
}
