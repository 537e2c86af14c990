/*
 * Lets the user pick one invoice and hands it back to an opener that knows the window only by
 * name. The constructor prepares the dataset and grid without reading anything; the first show
 * takes the number sent as a property and runs the query. A double click copies the current row
 * into the Selecionada fields and accepts, and done() then turns those fields into Qt properties.
 * The fields must therefore be filled before the dialog closes.
 */
#include "client/purchasing/UfrmCO_Recebimento_Vinculo_Frete_Grid_Procura_NF_Fat.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

TfrmCO_Recebimento_Vinculo_Frete_Grid_Procura_NF_Fat::TfrmCO_Recebimento_Vinculo_Frete_Grid_Procura_NF_Fat(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCO_Recebimento_Vinculo_Frete_Grid_Procura_NF_Fat"));
    setWindowTitle(QStringLiteral("Selecione a Nota Fiscal"));
    using FT = vx::FieldType;
    vx::ClientDataSet &ds = cdsFA_Nota_Fiscal;
    vx::declareFields(ds, {{"ID_Serie", "Série", FT::Integer},
                           {"ID_Nota_Fiscal", "Nota Fiscal", FT::Integer},
                           {"Data_Emissao_NF_Fat", "Emissão", FT::DateTime},
                           {"Razao_Social", "Cliente", FT::String},
                           {"Peso_Total_Bruto_NF_Fat", "Peso Bruto", FT::BCD}});
    ds.fieldByName(QStringLiteral("Peso_Total_Bruto_NF_Fat"))->setDisplayFormat(QStringLiteral("###,###,##0.000"));
    ds.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal"));
    dsFA_Nota_Fiscal.setDataSet(&ds);

    vx::FormBuilder form(this);
    DBGrid1 = form.add<vx::DBGrid>(QStringLiteral("DBGrid1"), new vx::DBGrid(&dsFA_Nota_Fiscal), QStringLiteral("Notas Fiscais"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setMinimumSize(600, 200);
    DBGrid1->onDoubleClick = [this] { vx::guarded([this] { DBGrid1DblClick(); }); };
}

void TfrmCO_Recebimento_Vinculo_Frete_Grid_Procura_NF_Fat::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (Mostrado_)
        return;
    // Set before the query, so a later show neither takes the property nor reads the list again.
    Mostrado_ = true;
    // Has to precede the query below, which filters on this number.
    vx::takeProperty(this, "ID_Nota_Fiscal_Informada", ID_Nota_Fiscal_Informada);
    vx::guarded([this] {
        // The left join keeps an invoice whose third party is not found, with an empty customer.
        // For company 3 and number 1520 the list has one row for each series in which company 3
        // has an invoice 1520, in series order.
        Reabrir_Tabela(cdsFA_Nota_Fiscal,
                       QStringLiteral("Select A.ID_Serie, A.ID_Nota_Fiscal, A.Data_Emissao_NF_Fat, B.Razao_Social, A.Peso_Total_Bruto_NF_Fat"
                                      "  From FA_Nota_Fiscal A"
                                      "  Left Join PG_Terceiro B On B.ID_Terceiro = A.ID_Terceiro"
                                      "  Where A.ID_Empresa = %1    and A.ID_Nota_Fiscal = %2"
                                      "  Order By A.ID_Serie")
                           .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Nota_Fiscal_Informada)));
    });
}

void TfrmCO_Recebimento_Vinculo_Frete_Grid_Procura_NF_Fat::DBGrid1DblClick()
{
    const vx::ClientDataSet &ds = cdsFA_Nota_Fiscal;
    // With no row there is nothing to choose: the window stays open and the selected number stays
    // 0.
    if (ds.isEmpty())
        return;
    // The row is copied first because accept() runs done(), which publishes whatever these fields
    // hold at that moment.
    ID_Nota_Fiscal_Selecionada = int(ds.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->asInteger());
    ID_Serie_Selecionada = int(ds.fieldByName(QStringLiteral("ID_Serie"))->asInteger());
    Data_Emissao_NF_Fat_Selecionada = ds.fieldByName(QStringLiteral("Data_Emissao_NF_Fat"))->asDateTime();
    Razao_Social_Terceiro_Selecionado = ds.fieldByName(QStringLiteral("Razao_Social"))->asString();
    Peso_Total_Bruto_NF_Fat_Selecionada = ds.fieldByName(QStringLiteral("Peso_Total_Bruto_NF_Fat"))->asDecimal();
    accept();
}

// Accepting and rejecting a QDialog both end here, so the properties exist however the window is
// closed. They are set before QDialog::done, which hides the dialog and ends its modal loop; after
// a close without a choice the opener reads 0 as the number.
void TfrmCO_Recebimento_Vinculo_Frete_Grid_Procura_NF_Fat::done(int result)
{
    setProperty("ID_Nota_Fiscal_Selecionada", ID_Nota_Fiscal_Selecionada);
    setProperty("ID_Serie_Selecionada", ID_Serie_Selecionada);
    setProperty("Data_Emissao_NF_Fat_Selecionada", Data_Emissao_NF_Fat_Selecionada);
    setProperty("Razao_Social_Terceiro_Selecionado", Razao_Social_Terceiro_Selecionado);
    setProperty("Peso_Total_Bruto_NF_Fat_Selecionada", Peso_Total_Bruto_NF_Fat_Selecionada.toString());
    QDialog::done(result);
}

void registerWindows_UfrmCO_Recebimento_Vinculo_Frete_Grid_Procura_NF_Fat()
{
    vx::registerWindow<TfrmCO_Recebimento_Vinculo_Frete_Grid_Procura_NF_Fat>(QStringLiteral("TfrmCO_Recebimento_Vinculo_Frete_Grid_Procura_NF_Fat"));
}
