/*
 * Lists receipt lines in a read-only grid and hands the double-clicked one back to the opener
 * through dynamic properties. The constructor declares the fields and binds the dataset without
 * opening it; the first showEvent takes the three inputs and calls Carregar_Itens. A double click
 * sets Item_Selecionado and accepts, and done then publishes the outcome. The inputs therefore
 * have to be set before the window is first shown.
 */
#include "client/purchasing/UfrmProcura_CO_Recebimento_Item_Cobranca_Beneficiamento_Grid.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

TfrmProcura_CO_Recebimento_Item_Cobranca_Beneficiamento_Grid::TfrmProcura_CO_Recebimento_Item_Cobranca_Beneficiamento_Grid(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_CO_Recebimento_Item_Cobranca_Beneficiamento_Grid"));
    setWindowTitle(QStringLiteral("Procura de Itens de Recebimento de Cobrança de Beneficiamento"));
    using FT = vx::FieldType;
    // These names have to match the columns selected in Carregar_Itens, and they must be declared
    // before the fieldByName calls below can find Valor_Total_NF_Receb.
    vx::declareFields(cdsCO_Recebimento, {{"ID_Recebimento", "Recebimento", FT::Integer},
                                          {"ID_Recebimento_Item", "Item", FT::Integer},
                                          {"Serie_Nota_Fiscal_Receb", "Série NF", FT::String, 5},
                                          {"Nota_Fiscal_Receb", "Nota Fiscal", FT::Integer},
                                          {"Data_Emissao_NF_Receb", "Emissão", FT::Date},
                                          {"Valor_Total_NF_Receb", "Valor NF", FT::BCD, 18}});
    cdsCO_Recebimento.fieldByName(QStringLiteral("Valor_Total_NF_Receb"))->setPrecision(18, 2);
    cdsCO_Recebimento.fieldByName(QStringLiteral("Valor_Total_NF_Receb"))->setDisplayFormat(QStringLiteral("#,###,###,#0.00"));
    cdsCO_Recebimento.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Recebimento"));
    dsCO_Recebimento.setDataSet(&cdsCO_Recebimento);

    vx::FormBuilder form(this);
    dbgItens_de_Recebimento =
        form.add<vx::DBGrid>(QStringLiteral("dbgItens_de_Recebimento"), new vx::DBGrid(&dsCO_Recebimento), QStringLiteral("Itens de recebimento"));
    dbgItens_de_Recebimento->setReadOnly(true);
    dbgItens_de_Recebimento->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgItens_de_Recebimento->setMinimumHeight(220);
    // With no row to choose, the double click is ignored and the window stays open. The flag is
    // set before accept because accept runs done, which reads it.
    dbgItens_de_Recebimento->onDoubleClick = [this] {
        if (!cdsCO_Recebimento.active() || cdsCO_Recebimento.isEmpty())
            return;
        Item_Selecionado = true;
        accept();
    };
}

void TfrmProcura_CO_Recebimento_Item_Cobranca_Beneficiamento_Grid::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt can send further show events to the same window, for example when it is hidden and shown
    // again. Only the first one reads the inputs and loads the rows.
    if (Mostrado_)
        return;
    Mostrado_ = true;
    vx::takeProperty(this, "ID_Terceiro_Selecionado", ID_Terceiro_Selecionado);
    vx::takeProperty(this, "ID_Empresa_Selecionada", ID_Empresa_Selecionada);
    vx::takeProperty(this, "ID_Produto_Selecionado", ID_Produto_Selecionado);
    Item_Selecionado = false;
    vx::guarded([this] { Carregar_Itens(); });
}

// Finalised receipts of the supplier whose line of that product is on E-124 or E-125.
void TfrmProcura_CO_Recebimento_Item_Cobranca_Beneficiamento_Grid::Carregar_Itens()
{
    // The select has no condition on the company itself: ID_Empresa_Selecionada acts only through
    // the two operation ids looked up here.
    const int e124 = Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("124"), QStringLiteral("E"), ID_Empresa_Selecionada);
    const int e125 = Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("125"), QStringLiteral("E"), ID_Empresa_Selecionada);
    Reabrir_Tabela(cdsCO_Recebimento,
                   QStringLiteral("Select Distinct A.ID_Recebimento, A.ID_Recebimento_Item, B.Serie_Nota_Fiscal_Receb, B.Nota_Fiscal_Receb,"
                                  " B.Data_Emissao_NF_Receb, B.Valor_Total_NF_Receb  From CO_Recebimento_Item A"
                                  "  Inner Join CO_Recebimento B On B.ID_Recebimento = A.ID_Recebimento  Where B.ID_Terceiro = %1"
                                  "    and B.ID_Status_Recebimento = 2    and A.ID_Produto = %2    and A.ID_Entrada_Saida In (%3, %4)"
                                  "  Order By A.ID_Recebimento, A.ID_Recebimento_Item")
                       .arg(vx::sqlNumber(ID_Terceiro_Selecionado), vx::sqlNumber(ID_Produto_Selecionado), vx::sqlNumber(e124),
                            vx::sqlNumber(e125)));
}

// Both accept and reject end here, so the properties are written whether a row was chosen or the
// window was just dismissed. They are set before QDialog::done so that they are ready when the
// opener resumes.
void TfrmProcura_CO_Recebimento_Item_Cobranca_Beneficiamento_Grid::done(int result)
{
    // The flag alone is not enough: the dataset must also be open and hold a row, since the ids
    // are read from its current record.
    const bool escolhido = Item_Selecionado && cdsCO_Recebimento.active() && !cdsCO_Recebimento.isEmpty();
    setProperty("Item_Selecionado", escolhido);
    for (const char *c : {"ID_Recebimento", "ID_Recebimento_Item"})
        setProperty(c, escolhido ? QVariant(int(cdsCO_Recebimento.fieldByName(QString::fromLatin1(c))->asInteger())) : QVariant());
    QDialog::done(result);
}

void registerWindows_UfrmProcura_CO_Recebimento_Item_Cobranca_Beneficiamento_Grid()
{
    vx::registerWindow<TfrmProcura_CO_Recebimento_Item_Cobranca_Beneficiamento_Grid>(
        QStringLiteral("TfrmProcura_CO_Recebimento_Item_Cobranca_Beneficiamento_Grid"));
}
