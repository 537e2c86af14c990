/*
 * Edits the payment conditions of the current company and shows the instalments of the selected
 * one below them. Scrolling the conditions runs Carregar_Itens, which reads the instalments of the
 * record given by Condicao_Atual. Saving and filtering go through Reabrir_Condicoes, which reads
 * the conditions again, finds the wanted record and brings its instalments along. Habilitar_Campos
 * unlocks the flag boxes once an insert or change has begun, and Desabilitar_Campos locks them
 * when it ends.
 */
#include "client/registers/UfrmPG_Condicao_Pagamento.h"

#include "client/registers/UfrmPG_Condicao_Pagamento_Item.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

namespace {

// Carregar_Itens compares this text with the one already open, so the same condition and company
// must give exactly the same sentence.
QString Sentenca_Itens(const QString &ID_Condicao_Pagamento)
{
    return QStringLiteral("Select *  From PG_Condicao_Pagamento_Item  Where ID_Condicao_Pagamento = %1"
                          "   and ID_Empresa = %2")
        .arg(ID_Condicao_Pagamento, vx::sqlNumber(frmMain->Empresa_Atual));
}

} // namespace

TfrmPG_Condicao_Pagamento::TfrmPG_Condicao_Pagamento(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Condicao_Pagamento"));
    setWindowTitle(QStringLiteral("Cadastro de Condições de Pagamento"));
    auto form = Formulario(cdsPG_Condicao_Pagamento);
    form.edit({"ID_Condicao_Pagamento", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    dbedtDescricao_Resu_Cond_Pagto =
        form.edit({"Descricao_Resu_Cond_Pagto", "Descrição Resumida", vx::FieldType::String, 30, vx::Required});
    form.edit({"Descricao_Cond_Pagto", "Descrição da Condição de Pagamento", vx::FieldType::String, 60, vx::Required});
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    dbcbCond_Pagto_Disponivel = form.yesNo({"Cond_Pagto_Disponivel", "Disponível", vx::FieldType::String, 1});
    form.yesNo({"Data_Pre_Fixada", "Data Pré-Fixada?", vx::FieldType::String, 1});
    dbcbDisponivel_para_Op_de_Compra =
        form.yesNo({"Disponivel_para_Op_de_Compra", "Disponível para Operações de Compra:", vx::FieldType::String, 1});
    dbcbDisponivel_para_Op_de_Venda =
        form.yesNo({"Disponivel_para_Op_de_Venda", "Disponível para Operações de Venda:", vx::FieldType::String, 1});
    dbcbInformar_Depto_Financeiro =
        form.yesNo({"Informar_Depto_Financeiro", "Informar Departamento Financeiro:", vx::FieldType::String, 1});
    dbcbDisponivel_para_Op_de_Venda->onChange = [this] { dbcbDisponivel_para_Op_de_VendaChange(); };

    // The fields are declared before any data is read, because the display formats set just below
    // look them up by name.
    vx::declareFields(cdsPG_Condicao_Pagamento_Item,
                      {{"ID_Condicao_Pagamento", "Condição", vx::FieldType::Integer, 0, vx::Hidden},
                       {"ID_Condicao_Pagamento_Item", "Item", vx::FieldType::Integer},
                       {"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden},
                       {"Qtde_Dias_Pagamento", "Qtde Dias", vx::FieldType::Integer},
                       {"Percentual_Pagamento", "Percentual", vx::FieldType::BCD}});
    cdsPG_Condicao_Pagamento_Item.fieldByName(QStringLiteral("Qtde_Dias_Pagamento"))->setDisplayFormat(QStringLiteral("##"));
    cdsPG_Condicao_Pagamento_Item.fieldByName(QStringLiteral("Percentual_Pagamento"))->setDisplayFormat(QStringLiteral("##0.00"));
    form.layout().label(QStringLiteral("lblItens"), QStringLiteral("Itens"));
    grdItens = form.layout().add(QStringLiteral("grdItens"), new vx::DBGrid(&dsPG_Condicao_Pagamento_Item),
                                 QStringLiteral("Itens"));
    grdItens->setReadOnly(true);
    grdItens->onDoubleClick = [this] { grdItensDblClick(); };
    Desabilitar_Campos();

    // Both handlers are in place before Abrir_Cadastro, so a scroll during the opening already
    // loads the instalments.
    cdsPG_Condicao_Pagamento.afterScroll = [this](vx::ClientDataSet &) { Carregar_Itens(); };
    cdsPG_Condicao_Pagamento.onNewRecord = [this](vx::ClientDataSet &) { Novo_Registro(); };
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Condicao_Pagamento"),
                   QStringLiteral("Select *  From PG_Condicao_Pagamento  Where ID_Empresa = %1  Order By ID_Condicao_Pagamento")
                       .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    Ds_padrao.onDataChange = [this](vx::Field *f) { Ds_padraoDataChange(f); };
}

// A new condition starts available and offered for purchases but not for sales. With sales at "N"
// the finance flag also has to start at "N", the same pairing that
// dbcbDisponivel_para_Op_de_VendaChange keeps later.
void TfrmPG_Condicao_Pagamento::Novo_Registro()
{
    vx::ClientDataSet &cds = cdsPG_Condicao_Pagamento;
    cds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    cds.fieldByName(QStringLiteral("Cond_Pagto_Disponivel"))->setAsString(QStringLiteral("S"));
    cds.fieldByName(QStringLiteral("Disponivel_para_Op_de_Venda"))->setAsString(QStringLiteral("N"));
    cds.fieldByName(QStringLiteral("Disponivel_para_Op_de_Compra"))->setAsString(QStringLiteral("S"));
    cds.fieldByName(QStringLiteral("Data_Pre_Fixada"))->setAsString(QStringLiteral("N"));
    cds.fieldByName(QStringLiteral("Informar_Depto_Financeiro"))->setAsString(QStringLiteral("N"));
}

void TfrmPG_Condicao_Pagamento::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    if (Editando())
        Habilitar_Campos(false);
}

void TfrmPG_Condicao_Pagamento::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    if (Editando())
        Habilitar_Campos(true);
}

void TfrmPG_Condicao_Pagamento::Habilitar_Campos(bool Alterando)
{
    dbedtDescricao_Resu_Cond_Pagto->setFocus();
    dbcbCond_Pagto_Disponivel->setEnabled(true);
    dbcbDisponivel_para_Op_de_Compra->setEnabled(true);
    // The sales flag can be changed only where the behaviour Condicao_para_Vendas is granted; the
    // finance flag depends on it too.
    const bool vendas = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Condicao_para_Vendas, false);
    dbcbDisponivel_para_Op_de_Venda->setEnabled(vendas);
    // Three things are needed at once: a change instead of an insert, the sales behaviour, and
    // sales already at "S". An insert starts with sales at "N", so the box begins locked and is
    // opened by the change handler when the user picks "S".
    dbcbInformar_Depto_Financeiro->setEnabled(Alterando && vendas && dbcbDisponivel_para_Op_de_Venda->value() == QLatin1String("S"));
}

void TfrmPG_Condicao_Pagamento::Desabilitar_Campos()
{
    for (vx::DBComboBox *box : {dbcbCond_Pagto_Disponivel, dbcbDisponivel_para_Op_de_Compra,
                                dbcbDisponivel_para_Op_de_Venda, dbcbInformar_Depto_Financeiro})
        box->setEnabled(false);
}

// Keeps the finance flag subordinate to the sales flag. A condition with both at "S" whose sales
// flag goes to "N" ends with both at "N" and the finance box locked; setting sales back to "S"
// unlocks the box but does not bring the old "S" back.
void TfrmPG_Condicao_Pagamento::dbcbDisponivel_para_Op_de_VendaChange()
{
    if (dbcbDisponivel_para_Op_de_Venda->value() == QLatin1String("S")) {
        dbcbInformar_Depto_Financeiro->setEnabled(true);
        return;
    }
    // Edit state is requested first because the field below is written by code and not through its
    // own box.
    Ds_padrao.edit();
    cdsPG_Condicao_Pagamento.fieldByName(QStringLiteral("Informar_Depto_Financeiro"))->setAsString(QStringLiteral("N"));
    dbcbInformar_Depto_Financeiro->setEnabled(false);
}

void TfrmPG_Condicao_Pagamento::btnconfirmarClick()
{
    // Read before the base saves, since a successful save ends the insert state and the
    // distinction would be lost.
    const bool inserindo = cdsPG_Condicao_Pagamento.state() == vx::DataSetState::Insert;
    TfrmPadraoCadastro::btnconfirmarClick();
    if (!Atualizacao_OK)
        return; // still editing: the typed values stay
    Desabilitar_Campos();
    // The argument is evaluated before the reopening, while the saved record is still the current
    // one. After an insert it is not used: the list goes to its last record instead.
    Reabrir_Condicoes(inserindo, Condicao_Atual());
}

void TfrmPG_Condicao_Pagamento::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Desabilitar_Campos();
}

void TfrmPG_Condicao_Pagamento::btnFiltrarClick()
{
    // Taken before the base filters, because the filter may move to another record.
    const vx::Value id = Condicao_Atual();
    TfrmPadraoCadastro::btnFiltrarClick();
    Reabrir_Condicoes(false, id);
}

// One question naming the condition, and one delete: the server removes the condition and
// its instalments together, so "Não" or a refusal leaves both as they were.
void TfrmPG_Condicao_Pagamento::btnExcluirClick()
{
    const vx::ClientDataSet &cds = cdsPG_Condicao_Pagamento;
    // With an empty list the question carries an empty name, so no field is read without a record.
    Pergunta_Exclusao = QStringLiteral("Deseja realmente excluir a Condição de Pagamento %1?")
                            .arg(cds.isEmpty() ? QString() : cds.fieldByName(QStringLiteral("Descricao_Cond_Pagto"))->asString());
    TfrmPadraoCadastro::btnExcluirClick();
    // After the delete another condition may be current, or none. If the scroll handler has
    // already loaded the right instalments, this call returns without reading.
    Carregar_Itens();
}

// Loads the instalments of the current condition. When there is none, or its code is still null,
// the code 0 takes its place so that the select stays valid.
void TfrmPG_Condicao_Pagamento::Carregar_Itens()
{
    vx::ClientDataSet &itens = cdsPG_Condicao_Pagamento_Item;
    const vx::Value id = Condicao_Atual();
    const QString sentenca = Sentenca_Itens(id.isNull() ? QStringLiteral("0") : id.toString());
    // Scroll events may repeat for one record. If condition 7 is current and its select is already
    // open, the texts are equal and no second read is made. Changes to the instalments themselves
    // go unnoticed here, so code that expects them must call Reabrir_Tabela directly, as
    // grdItensDblClick does.
    if (itens.active() && itens.commandText() == sentenca)
        return;
    // An empty provider name marks the first load, which has to name the server and provider;
    // later loads only exchange the select.
    if (itens.providerName().isEmpty())
        Abrir_Tabela(itens, QStringLiteral("Geral"), QStringLiteral("dspPG_Condicao_Pagamento_Item"), sentenca);
    else
        Reabrir_Tabela(itens, sentenca);
}

void TfrmPG_Condicao_Pagamento::grdItensDblClick()
{
    // An insert or change in progress must be finished first, and without a condition there is no
    // code to hand over.
    if (Editando() || Condicao_Atual().isNull())
        return;
    TfrmPG_Condicao_Pagamento_Item janela(this);
    // Must be set before the window is shown, because its FormShow builds the select from this
    // code.
    janela.ID_Condicao_Pagamento = int(Condicao_Atual().toInt());
    vx::showModal(janela);
    Reabrir_Tabela(cdsPG_Condicao_Pagamento_Item, cdsPG_Condicao_Pagamento_Item.commandText());
}

void TfrmPG_Condicao_Pagamento::Reabrir_Condicoes(bool Ir_Para_Ultimo, const vx::Value &ID_Condicao_Pagamento)
{
    vx::ClientDataSet &cds = cdsPG_Condicao_Pagamento;
    Reabrir_Tabela(cds, Sentenca_SQL_Atual);
    // The opening select is ordered by the automatic code, so its last record is the newest
    // condition. Otherwise the earlier record is looked for by code, and a null code leaves the
    // position alone.
    if (Ir_Para_Ultimo)
        cds.last();
    else if (!ID_Condicao_Pagamento.isNull())
        cds.locate(QStringLiteral("ID_Condicao_Pagamento"), ID_Condicao_Pagamento);
    Carregar_Itens();
}

// Gives null for a closed or empty dataset, so callers can test isNull() before they use the code.
vx::Value TfrmPG_Condicao_Pagamento::Condicao_Atual() const
{
    const vx::ClientDataSet &cds = cdsPG_Condicao_Pagamento;
    if (!cds.active() || cds.isEmpty())
        return {};
    return cds.fieldByName(QStringLiteral("ID_Condicao_Pagamento"))->value();
}

void registerWindows_UfrmPG_Condicao_Pagamento()
{
    vx::registerWindow<TfrmPG_Condicao_Pagamento>(QStringLiteral("TfrmPG_Condicao_Pagamento"));
}
