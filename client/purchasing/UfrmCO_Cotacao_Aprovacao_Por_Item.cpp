/*
 * Lists the unit prices the suppliers gave for one quotation item and sends the server the
 * approval of the selected supplier. The opener hands over the ids as properties, which the first
 * showing takes in before the price list is read. The approval handler checks the price locally,
 * sends one command and closes the dialog only when the server accepted it without an objection
 * flag. Closing leaves the result as properties on the dialog, so the opener has to read them
 * while the object still exists.
 */
#include "client/purchasing/UfrmCO_Cotacao_Aprovacao_Por_Item.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QPushButton>

// Builds the controls and binds the dataset but reads no prices yet, because the quotation and
// item ids arrive only when the dialog is shown.
TfrmCO_Cotacao_Aprovacao_Por_Item::TfrmCO_Cotacao_Aprovacao_Por_Item(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCO_Cotacao_Aprovacao_Por_Item"));
    setWindowTitle(QStringLiteral("Aprovação de Cotação Por Item"));
    using FT = vx::FieldType;
    // The supplier id is kept out of the grid but is needed: it goes into the approval command and
    // finds the selected row again after a reload.
    vx::declareFields(cdsCotacao_Item_Terceiro, {{"Nome_Fantasia", "Fornecedor", FT::String},
                                                 {"Preco_Unitario_Cotacao", "Preço Unitário", FT::BCD, 18},
                                                 {"ID_Terceiro", "Fornecedor", FT::Integer, 0, vx::Hidden}});
    vx::Field *preco = cdsCotacao_Item_Terceiro.fieldByName(QStringLiteral("Preco_Unitario_Cotacao"));
    // Prices keep two decimals and show at least one digit before the separator, so 0.5 appears as
    // 0.50.
    preco->setPrecision(18, 2);
    preco->setDisplayFormat(QStringLiteral("#######0.00"));
    cdsCotacao_Item_Terceiro.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Cotacao_Item_Terceiro"));
    cdsCotacao_Item_Terceiro.setCommandText(QStringLiteral("Select * From CO_Cotacao_Item_Terceiro Where ID_Cotacao = 0"));
    dsCotacao_Item_Terceiro.setDataSet(&cdsCotacao_Item_Terceiro);

    vx::FormBuilder form(this);
    lbDescricao_Item = form.label(QStringLiteral("lbDescricao_Item"), QString());
    dbgFornecedores = form.add<vx::DBGrid>(QStringLiteral("dbgFornecedores"), new vx::DBGrid(&dsCotacao_Item_Terceiro),
                                           QStringLiteral("Fornecedores"));
    dbgFornecedores->setReadOnly(true);
    dbgFornecedores->setMinimumHeight(160);
    dbgFornecedores->setColumns({{.fieldName = QStringLiteral("Nome_Fantasia"), .width = 220},
                                 {.fieldName = QStringLiteral("Preco_Unitario_Cotacao"), .width = 100, .alignment = Qt::AlignRight}});
    auto botoes = form.row();
    botoes.stretch();
    btnAprovar_Cotacao_Fornecedor = botoes.button(QStringLiteral("btnAprovar_Cotacao_Fornecedor"), QStringLiteral("Aprovar Cotação"),
                                                  [this] { btnAprovar_Cotacao_FornecedorClick(); });
    btnAprovar_Cotacao_Fornecedor->setIcon(vx::icon(QStringLiteral("aprovar")));
    vx::setHint(btnAprovar_Cotacao_Fornecedor, QStringLiteral("Aprovar o item para o fornecedor selecionado"));
}

// A window can receive further show events, for instance after being hidden, so Mostrado_ lets
// only the first one take the inputs and open the list.
void TfrmCO_Cotacao_Aprovacao_Por_Item::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (Mostrado_)
        return;
    Mostrado_ = true;
    vx::takeProperty(this, "ID_Cotacao", ID_Cotacao);
    vx::takeProperty(this, "ID_Cotacao_Item", ID_Cotacao_Item);
    vx::takeProperty(this, "ID_Comprador", ID_Comprador);
    vx::takeProperty(this, "ID_Responsavel_Aprovacao", ID_Responsavel_Aprovacao);
    vx::takeProperty(this, "Data_Aprovacao_Aquisicao", Data_Aprovacao_Aquisicao);
    if (const QVariant descricao = vx::takeProperty(this, "Descricao_Item"); descricao.isValid())
        lbDescricao_Item->setText(descricao.toString());
    // Has to follow the taking of the ids, which are the filter of the query.
    Mostrar_Precos();
}

// The suppliers' prices of the item, by name; the selected supplier stays selected.
void TfrmCO_Cotacao_Aprovacao_Por_Item::Mostrar_Precos()
{
    // Read before the reload replaces the rows. An invalid QVariant means no selection, as on the
    // first call when the table is not open yet, and the search at the end is then skipped.
    const QVariant selecionado = cdsCotacao_Item_Terceiro.active() && !cdsCotacao_Item_Terceiro.isEmpty()
                                     ? QVariant(cdsCotacao_Item_Terceiro.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger())
                                     : QVariant();
    // The filter does not look at the price, so suppliers that gave none are listed too; the
    // approval handler turns them away.
    Reabrir_Tabela(cdsCotacao_Item_Terceiro, QStringLiteral("Select B.Nome_Fantasia, A.ID_Terceiro, A.Preco_Unitario_Cotacao"
                                                            "  From CO_Cotacao_Item_Terceiro A"
                                                            "  Inner Join PG_Terceiro B On B.ID_Terceiro = A.ID_Terceiro"
                                                            "  Where A.ID_Cotacao = %1    and A.ID_Cotacao_Item = %2"
                                                            " Order By B.Nome_Fantasia")
                                                 .arg(vx::sqlNumber(ID_Cotacao), vx::sqlNumber(ID_Cotacao_Item)));
    if (selecionado.isValid())
        cdsCotacao_Item_Terceiro.locate(QStringLiteral("ID_Terceiro"), vx::Value(selecionado.toLongLong()));
}

void TfrmCO_Cotacao_Aprovacao_Por_Item::btnAprovar_Cotacao_FornecedorClick()
{
    const bool fornecedor = cdsCotacao_Item_Terceiro.active() && !cdsCotacao_Item_Terceiro.isEmpty();
    // Without a selected row the pointer is null, and an empty list ends in the same message as a
    // missing price.
    const vx::Field *preco = fornecedor ? cdsCotacao_Item_Terceiro.fieldByName(QStringLiteral("Preco_Unitario_Cotacao")) : nullptr;
    const QString semPreco = QStringLiteral("Impossível executar esta operação! Item sem preço unitário!");
    // The order matters: the pointer is tested before it is used, and null before the value is
    // read. A price of 0.00 stops here, 0.01 goes on to the server.
    if (!preco || preco->isNull() || preco->asDecimal() <= vx::Decimal()) {
        vx::information(semPreco);
        return;
    }
    const Resposta_Comando r = Executar_Comando(
        Enviar_Comando_SCO,
        QStringLiteral("<aprovar_co_cotacao>") + Elemento_Comando("id_cotacao", ID_Cotacao) + Elemento_Comando("id_cotacao_item", ID_Cotacao_Item)
            + Elemento_Comando("id_terceiro", cdsCotacao_Item_Terceiro.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger())
            + Elemento_Comando("id_empresa", frmMain->Empresa_Atual) + Elemento_Comando("id_resp_aprovacao", ID_Responsavel_Aprovacao)
            + QStringLiteral("</aprovar_co_cotacao>"));
    // A refusal leaves the dialog open and Cotacao_Finalizada unchanged, so the user can choose
    // another supplier or close.
    if (!r.Aceito()) {
        vx::information(r.Recusa);
        return;
    }
    // The price read here may have changed since: the server's own check says so, and the
    // item is then not approved, so the dialog does not close as if it were.
    if (r.Sinal("item_sem_preco_unitario")) {
        vx::information(semPreco);
        // Brings in the current prices while keeping the same supplier selected.
        Mostrar_Precos();
        return;
    }
    if (r.Sinal("item_ja_aprovado")) {
        vx::information(QStringLiteral("Impossível executar esta operação! Item já aprovado!"));
        return;
    }
    // Must be set before accept(), which runs done(), where the field is copied to the property.
    Cotacao_Finalizada = r.Sinal("cotacao_finalizada");
    accept();
}

// Both accept() and reject() of QDialog end here, so the outputs are present after a cancel too.
// They are written before the base call, which hides the dialog and signals its end.
void TfrmCO_Cotacao_Aprovacao_Por_Item::done(int result)
{
    setProperty("Cotacao_Finalizada", Cotacao_Finalizada);
    setProperty("ID_Status_Cotacao", ID_Status_Cotacao);
    QDialog::done(result);
}

// Enters the dialog in the window registry under its class name, the key by which it is asked for.
void registerWindows_UfrmCO_Cotacao_Aprovacao_Por_Item()
{
    vx::registerWindow<TfrmCO_Cotacao_Aprovacao_Por_Item>(QStringLiteral("TfrmCO_Cotacao_Aprovacao_Por_Item"));
}
