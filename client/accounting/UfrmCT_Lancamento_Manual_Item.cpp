/*
 * Edits the lines of one side, debit or credit, of a single manual entry, both fixed when the
 * window is built. The side picks the value field shown, the lines loaded and the value demanded
 * on confirming. Each change command first asks the server for the entry's status, then leaves the
 * work to the base window. The account and the cost centre come from search windows that write
 * into the dataset, while their descriptions sit in plain boxes refilled on every scroll.
 * Incluindo_ marks a line being included: it holds back that refill and turns on the duplicate
 * check.
 */
#include "client/accounting/UfrmCT_Lancamento_Manual_Item.h"

#include "client/accounting/UfrmCT_Procura_Plano_Conta.h"
#include "client/registers/UfrmPG_Procura_Centro_Custo.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

// The outer parentheses let callers append the condition after an "and" without the "or" escaping
// it. For the debit side it reads ((1 = 1 and Valor_do_Debito > 0) or (1 = 0 and Valor_do_Credito
// > 0)), so just the first half can hold. A line with neither value above zero belongs to no side.
QString Condicao_Lado(bool Debito)
{
    // The side as a number, so that the select's text stays one whatever the side.
    const QString lado = vx::sqlNumber(Debito ? 1 : 0);
    return QStringLiteral("((") + lado + QStringLiteral(" = 1 and Valor_do_Debito > 0) or (") + lado
           + QStringLiteral(" = 0 and Valor_do_Credito > 0))");
}

// The entry and the side must be known here: the bound value field, the captions and the select
// are all built from them once. Assigning the public fields after construction does not rebind the
// form or reload the lines.
TfrmCT_Lancamento_Manual_Item::TfrmCT_Lancamento_Manual_Item(QWidget *owner, qint64 ID_Lancamento_Manual_, bool Lancamento_de_Debito_)
    : TfrmPadraoCadastro(owner), ID_Lancamento_Manual(ID_Lancamento_Manual_), Lancamento_de_Debito(Lancamento_de_Debito_)
{
    setObjectName(QStringLiteral("frmCT_Lancamento_Manual_Item"));
    setWindowTitle(QStringLiteral("Lançamento Manual"));
    // The companies of the current company's group (a company of no group alone).
    Abrir_Tabela(cdsPG_Empresa, QStringLiteral("Geral"), QStringLiteral("dspPG_Empresa"),
                 QStringLiteral("Select ID_Empresa, Nome_Fantasia_Empresa  From PG_Empresa  Where ID_Empresa = ")
                     + vx::sqlNumber(frmMain->Empresa_Atual)
                     + QStringLiteral("    or ID_Empresa_Grupo = (Select ID_Empresa_Grupo From PG_Empresa Where ID_Empresa = ")
                     + vx::sqlNumber(frmMain->Empresa_Atual) + QStringLiteral(")"));

    using FT = vx::FieldType;
    const unsigned ro = vx::ReadOnly;
    // The value field of this window's side is the one the user edits; the opposite field is bound
    // further down as hidden.
    const char *const valor = Lancamento_de_Debito ? "Valor_do_Debito" : "Valor_do_Credito";
    auto form = Formulario(cdsCT_Lancamento_Manual_Item);
    // The entry, the number and the account are filled by the window, never typed.
    form.field({"ID_Lancamento_Manual", "Lançamento Manual", FT::Integer, 0, vx::Hidden});
    form.edit({"ID_Lancamento_Manual_Item", "Item", FT::Integer})->setReadOnly(true);
    dblcbEmpresa = form.lookup({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Required}, cdsPG_Empresa, QStringLiteral("ID_Empresa"),
                               QStringLiteral("Nome_Fantasia_Empresa"));
    auto conta = form.row();
    conta.edit({"ID_Conta_Contabil", "Conta Contábil", FT::String, 20, vx::Required})->setReadOnly(true);
    edtDescricao_Conta_Contabil = conta.layout().add(QStringLiteral("edtDescricao_Conta_Contabil"), new QLineEdit, QStringLiteral("Descrição da Conta"));
    edtDescricao_Conta_Contabil->setReadOnly(true);
    edtDescricao_Conta_Contabil->setMinimumWidth(300);
    btnConta_Contabil = conta.layout().button(QStringLiteral("btnConta_Contabil"), QStringLiteral("..."), [this] { btnConta_ContabilClick(); });
    conta.stretch();
    auto centro = form.row();
    // Required yet hidden: the user sees the description box beside it, and the number arrives
    // through btnCentro_CustoClick.
    centro.field({"ID_Centro_Custo", "Centro de Custo", FT::Integer, 0, vx::Required | vx::Hidden});
    edtDescricao_Centro_Custo = centro.layout().field(QStringLiteral("Centro de Custo"), QStringLiteral("edtDescricao_Centro_Custo"), new QLineEdit);
    edtDescricao_Centro_Custo->setReadOnly(true);
    edtDescricao_Centro_Custo->setMinimumWidth(300);
    btnCentro_Custo = centro.layout().button(QStringLiteral("btnCentro_Custo"), QStringLiteral("..."), [this] { btnCentro_CustoClick(); });
    centro.stretch();
    form.edit({"Historico_do_Lancamento_Manual", "Histórico do Lançamento", FT::String, 2000})->setMinimumWidth(500);
    form.calc({valor, Lancamento_de_Debito ? "Valor Débito" : "Valor Crédito", FT::BCD})->setDisplayFormat(QStringLiteral("#,###,###,##0.00"));
    form.field({Lancamento_de_Debito ? "Valor_do_Credito" : "Valor_do_Debito", "Outro lado", FT::BCD, 0, vx::Hidden});
    form.field({"ID_Lancto_Contabil_Gerado", "Lançamento Gerado", FT::Integer, 0, ro | vx::Hidden});
    form.stretch();
    // In a Qt dialog an auto-default button can be pressed by Enter typed in a field; these two
    // open a search only when used on purpose.
    for (QPushButton *b : {btnConta_Contabil, btnCentro_Custo})
        b->setAutoDefault(false);

    // A new line: the entry, the next number of the entry, the current company.
    cdsCT_Lancamento_Manual_Item.onNewRecord = [this](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Lancamento_Manual"))->setAsInteger(ID_Lancamento_Manual);
        const QString maior = Select_Generico_Valor_SCT(
            QStringLiteral("Select IsNull(Max(ID_Lancamento_Manual_Item), 0) as Resultado  From CT_Lancamento_Manual_Item  Where ID_Lancamento_Manual = ")
            + vx::sqlNumber(ID_Lancamento_Manual));
        ds.fieldByName(QStringLiteral("ID_Lancamento_Manual_Item"))->setAsInteger(maior.trimmed().toLongLong() + 1);
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    };
    // Both dataset hooks are in place before the select opens, so that none of its events is
    // missed.
    cdsCT_Lancamento_Manual_Item.afterScroll = [this](vx::ClientDataSet &) { cdsCT_Lancamento_Manual_ItemAfterScroll(); };
    Abrir_Cadastro(QStringLiteral("SCT"), QStringLiteral("dspCT_Lancamento_Manual_Item"),
                   QStringLiteral("Select *  From CT_Lancamento_Manual_Item  Where ID_Lancamento_Manual = ") + vx::sqlNumber(ID_Lancamento_Manual)
                       + QStringLiteral("   and ") + Condicao_Lado(Lancamento_de_Debito));
    // Starts in browsing state, with the company lookup and both search buttons disabled, and then
    // fills the descriptions of the first line.
    Navegar(true);
    cdsCT_Lancamento_Manual_ItemAfterScroll();
}

int TfrmCT_Lancamento_Manual_Item::Empresa_Escolhida() const
{
    // An empty lookup gives 0, which the search windows receive as their company.
    return dblcbEmpresa->isEmptyValue() ? 0 : dblcbEmpresa->keyValue().toInt();
}

// The lookup and both "..." only while a line is being included or altered.
void TfrmCT_Lancamento_Manual_Item::Navegar(bool Yesno)
{
    TfrmPadraoCadastro::Navegar(Yesno);
    // The lookup is null until the constructor has created it; a call before that does the base
    // part alone.
    if (!dblcbEmpresa)
        return;
    dblcbEmpresa->setEnabled(!Yesno);
    btnConta_Contabil->setEnabled(!Yesno);
    btnCentro_Custo->setEnabled(!Yesno);
}

// Fills the two description boxes, which are not bound to the dataset, for the current line. With
// no line to show they are cleared. During an inclusion it leaves them alone, since there the
// search handlers write them and a refill would overwrite their text.
void TfrmCT_Lancamento_Manual_Item::cdsCT_Lancamento_Manual_ItemAfterScroll()
{
    if (!cdsCT_Lancamento_Manual_Item.active() || cdsCT_Lancamento_Manual_Item.isEmpty() || Incluindo_) {
        if (!Incluindo_) {
            edtDescricao_Conta_Contabil->clear();
            edtDescricao_Centro_Custo->clear();
        }
        return;
    }
    const qint64 empresa = cdsCT_Lancamento_Manual_Item.fieldByName(QStringLiteral("ID_Empresa"))->asInteger();
    const QString conta = cdsCT_Lancamento_Manual_Item.fieldByName(QStringLiteral("ID_Conta_Contabil"))->asString().trimmed();
    if (empresa == 0 || conta.isEmpty())
        return;
    // The account is looked up together with the line's own company, not the current one, because
    // each company of the group has its own chart and the same code may exist in several.
    edtDescricao_Conta_Contabil->setText(
        Select_Generico_Valor_SCT(QStringLiteral("Select Descricao_Conta_Contabil  From CT_Plano_Conta  Where ID_Empresa = ") + vx::sqlNumber(empresa)
                                  + QStringLiteral("   and ID_Conta_Contabil = ") + vx::sqlText(conta))
            .trimmed());
    edtDescricao_Centro_Custo->setText(
        Retornar_Descricao_Centro_Custo(int(cdsCT_Lancamento_Manual_Item.fieldByName(QStringLiteral("ID_Centro_Custo"))->asInteger())));
}

// Asked before every change, also of a side without lines: lines go only into an entry not
// finalised.
bool TfrmCT_Lancamento_Manual_Item::Lancamento_Modificavel()
{
    // The status is read from the server on each call, so a change made elsewhere after this
    // window opened is noticed. Only status 1 passes: a null status becomes 0, and an empty answer
    // also converts to 0, so both are refused.
    const QString status = Select_Generico_Valor_SCT(
        QStringLiteral("Select IsNull(ID_Status_Lancamento_Manual, 0)  From CT_Lancamento_Manual  Where ID_Lancamento_Manual = ")
        + vx::sqlNumber(ID_Lancamento_Manual));
    if (status.trimmed().toInt() != 1) {
        vx::information(QStringLiteral("Lançamento Manual em Status que não permite modificações"));
        return false;
    }
    return true;
}

void TfrmCT_Lancamento_Manual_Item::btnIncluirClick()
{
    if (!Lancamento_Modificavel())
        return;
    edtDescricao_Conta_Contabil->clear();
    edtDescricao_Centro_Custo->clear();
    // Raised before the base call, because creating the new record can fire the scroll handler.
    // Afterwards the flag follows the real state: if the base did not enter editing, it drops back
    // to false.
    Incluindo_ = true;
    TfrmPadraoCadastro::btnIncluirClick();
    Incluindo_ = Editando();
}

void TfrmCT_Lancamento_Manual_Item::btnAlterarClick()
{
    if (!Lancamento_Modificavel())
        return;
    TfrmPadraoCadastro::btnAlterarClick();
}

void TfrmCT_Lancamento_Manual_Item::btnExcluirClick()
{
    if (!Lancamento_Modificavel())
        return;
    TfrmPadraoCadastro::btnExcluirClick();
    // The deleted line may have been the last one, and its descriptions must not stay on screen;
    // the handler clears them or loads those of the line now current.
    cdsCT_Lancamento_Manual_ItemAfterScroll();
}

void TfrmCT_Lancamento_Manual_Item::btnConta_ContabilClick()
{
    if (!Editando())
        return;
    // Read once before the search opens, so that the company searched and the company written
    // beside the chosen account are the same.
    const int empresa = Empresa_Escolhida();
    TfrmCT_Procura_Plano_Conta procura(this);
    procura.Permitir_Multipla_Selecao_de_Contas_Contabeis = false;
    // A line takes posting accounts only, so totalling accounts cannot be picked here, unlike in
    // the search of entries, which allows them.
    procura.Permitir_Selecao_de_Contas_Contabeis_Totalizadoras = false;
    procura.ID_Empresa_Selecionada = empresa;
    vx::showModal(procura);
    // A blank account means the search closed without a choice; the line keeps the account it had.
    if (procura.ID_Conta_Contabil.trimmed().isEmpty())
        return;
    cdsCT_Lancamento_Manual_Item.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(empresa);
    cdsCT_Lancamento_Manual_Item.fieldByName(QStringLiteral("ID_Conta_Contabil"))->setAsString(procura.ID_Conta_Contabil.trimmed());
    edtDescricao_Conta_Contabil->setText(procura.Descricao_Conta_Contabil);
}

void TfrmCT_Lancamento_Manual_Item::btnCentro_CustoClick()
{
    if (!Editando())
        return;
    TfrmPG_Procura_Centro_Custo procura(this);
    // The cost centres offered are those of the company chosen in the line, which may differ from
    // the current company.
    procura.ID_Empresa_Selecionada = Empresa_Escolhida();
    vx::showModal(procura);
    cdsCT_Lancamento_Manual_Item.fieldByName(QStringLiteral("ID_Centro_Custo"))->setValue(vx::Value(qint64(procura.ID_Centro_Custo_Selecionado)));
    edtDescricao_Centro_Custo->setText(procura.Descricao_CC_Selecionado);
}

void TfrmCT_Lancamento_Manual_Item::btnconfirmarClick()
{
    if (!Editando())
        return;
    // The checks below read the dataset's fields, so the control still being edited is handed over
    // first; if that fails, the confirmation stops.
    if (!Gravar_Controle_Atual())
        return;
    const vx::ClientDataSet &ds = cdsCT_Lancamento_Manual_Item;
    if (Incluindo_) {
        // The count runs on inclusion, when the new line is not yet on the server and cannot count
        // itself. It has no side condition: an account already on a debit line of the same company
        // is also refused as a credit line of this entry. The same code under another company is
        // accepted.
        const QString repetidas = Select_Generico_Valor_SCT(
            QStringLiteral("Select Count(*) as Resultado  From CT_Lancamento_Manual_Item  Where ID_Lancamento_Manual = ") + vx::sqlNumber(ID_Lancamento_Manual)
            + QStringLiteral("   and ID_Empresa = ") + vx::sqlNumber(ds.fieldByName(QStringLiteral("ID_Empresa"))->asInteger())
            + QStringLiteral("   and ID_Conta_Contabil = ") + vx::sqlText(ds.fieldByName(QStringLiteral("ID_Conta_Contabil"))->asString().trimmed()));
        if (repetidas.trimmed().toInt() > 0) {
            vx::information(QStringLiteral("Conta Contábil já existe neste Lançamento, não são permitidas duplicações"));
            return;
        }
    }
    const vx::Field *valor = ds.fieldByName(Lancamento_de_Debito ? QStringLiteral("Valor_do_Debito") : QStringLiteral("Valor_do_Credito"));
    // Null, zero and negative values are all refused. A line saved with 0.00 would match neither
    // half of Condicao_Lado and would show in neither the debit nor the credit window.
    if (valor->isNull() || valor->asDecimal().sign() <= 0) {
        vx::information(Lancamento_de_Debito ? QStringLiteral("Favor informar o Valor de Débito do lançamento!")
                                             : QStringLiteral("Favor informar o Valor de Crédito do lançamento!"));
        return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    // If the save failed the line is still an inclusion, so the flag stays up and the next
    // confirmation repeats the duplicate check.
    if (Atualizacao_OK)
        Incluindo_ = false;
}

void registerWindows_UfrmCT_Lancamento_Manual_Item()
{
    vx::registerWindow<TfrmCT_Lancamento_Manual_Item>(QStringLiteral("TfrmCT_Lancamento_Manual_Item"));
}
