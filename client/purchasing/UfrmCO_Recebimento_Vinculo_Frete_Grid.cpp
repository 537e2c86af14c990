/*
 * Lists the links of one freight bill in a read-only grid, with date, third party and weight of
 * the invoice or AR each one names. The bill arrives as a property, read at the first show, and
 * the query runs right after it. A double click opens the link editor by name on the same bill,
 * and the list is queried again when that call returns. Nothing is written here: changes are made
 * in the editor.
 */
#include "client/purchasing/UfrmCO_Recebimento_Vinculo_Frete_Grid.h"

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

TfrmCO_Recebimento_Vinculo_Frete_Grid::TfrmCO_Recebimento_Vinculo_Frete_Grid(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCO_Recebimento_Vinculo_Frete_Grid"));
    setWindowTitle(QStringLiteral("NF´s de Faturamento"));
    using FT = vx::FieldType;
    vx::ClientDataSet &ds = cdsCO_Recebimento_Vinculo_Frete;
    // The names have to match the columns and aliases of the select in
    // Refresh_cdsCO_Recebimento_Vinculo_Frete, where the two third parties get different names.
    vx::declareFields(ds, {{"ID_Recebimento_Vinculo_Frete", "Vínculo", FT::Integer},
                           {"ID_Serie", "Série NF", FT::Integer},
                           {"ID_Nota_Fiscal", "NF Faturamento", FT::Integer},
                           {"Data_Emissao_NF_Fat", "Emissão NF", FT::DateTime},
                           {"Razao_Social_Cliente", "Cliente", FT::String},
                           {"Peso_Total_Bruto_NF_Fat", "Peso Bruto NF", FT::BCD},
                           {"ID_NF_de_Recebimento", "AR", FT::Integer},
                           {"Serie_Nota_Fiscal_Receb", "Série AR", FT::String},
                           {"ID_NF_Recebimento", "NF AR", FT::Integer},
                           {"Data_Emissao_NF_Receb", "Emissão AR", FT::Date},
                           {"Peso_Total_Receb", "Peso AR", FT::BCD},
                           {"Razao_Social_Fornecedor", "Fornecedor", FT::String}});
    // Runs after the declaration, since the fields are looked up by name.
    for (const char *peso : {"Peso_Total_Bruto_NF_Fat", "Peso_Total_Receb"})
        ds.fieldByName(QString::fromLatin1(peso))->setDisplayFormat(QStringLiteral("###,###,##0.000"));
    // Only ties the data set to its provider. The select waits for showEvent, when the bill is
    // known.
    ds.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Recebimento_Vinculo_Frete"));
    dsCO_Recebimento_Vinculo_Frete.setDataSet(&ds);

    vx::FormBuilder form(this);
    DBGrid1 = form.add<vx::DBGrid>(QStringLiteral("DBGrid1"), new vx::DBGrid(&dsCO_Recebimento_Vinculo_Frete), QStringLiteral("Vínculos"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setMinimumSize(900, 260);
    DBGrid1->onDoubleClick = [this] { vx::guarded([this] { DBGrid1DblClick(); }); };
}

void TfrmCO_Recebimento_Vinculo_Frete_Grid::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt can send the show event again, for example when a minimised window is restored. The flag
    // keeps the property and the first load to a single run.
    if (Mostrado_)
        return;
    Mostrado_ = true;
    // Read before the query, which filters by it.
    vx::takeProperty(this, "ID_Recebimento", ID_Recebimento);
    vx::guarded([this] { Refresh_cdsCO_Recebimento_Vinculo_Frete(); });
}

// Invoice and AR are both joined as optional: every link of the bill is listed.
void TfrmCO_Recebimento_Vinculo_Frete_Grid::Refresh_cdsCO_Recebimento_Vinculo_Frete()
{
    // PG_Terceiro is joined twice, as C for the invoice's customer and as E for the AR's supplier.
    // A link to an AR has no match in B, so its invoice date and customer are null, while IsNull
    // turns the invoice weight into 0. A link to an invoice does the same on the AR side.
    Reabrir_Tabela(cdsCO_Recebimento_Vinculo_Frete,
                   QStringLiteral("Select A.ID_Recebimento_Vinculo_Frete, A.ID_Serie, A.ID_Nota_Fiscal, B.Data_Emissao_NF_Fat,"
                                  " C.Razao_Social as Razao_Social_Cliente, IsNull(B.Peso_Total_Bruto_NF_Fat, 0) as Peso_Total_Bruto_NF_Fat,"
                                  " A.ID_NF_de_Recebimento, D.Serie_Nota_Fiscal_Receb, D.Nota_Fiscal_Receb as ID_NF_Recebimento, D.Data_Emissao_NF_Receb,"
                                  " IsNull(D.Peso_Total_Receb, 0) as Peso_Total_Receb, E.Razao_Social as Razao_Social_Fornecedor"
                                  "  From CO_Recebimento_Vinculo_Frete A"
                                  "  Left Join FA_Nota_Fiscal B On B.ID_Serie = A.ID_Serie and B.ID_Nota_Fiscal = A.ID_Nota_Fiscal"
                                  "  Left Join PG_Terceiro C On C.ID_Terceiro = B.ID_Terceiro"
                                  "  Left Join CO_Recebimento D On D.ID_Recebimento = A.ID_NF_de_Recebimento"
                                  "  Left Join PG_Terceiro E On E.ID_Terceiro = D.ID_Terceiro"
                                  "  Where A.ID_Recebimento = %1"
                                  "  Order By A.ID_Recebimento_Vinculo_Frete")
                       .arg(vx::sqlNumber(ID_Recebimento)));
}

void TfrmCO_Recebimento_Vinculo_Frete_Grid::DBGrid1DblClick()
{
    const vx::ClientDataSet &ds = cdsCO_Recebimento_Vinculo_Frete;
    // An empty list still opens the editor, with link 0, which the editor takes as no link to
    // search for. That way the first link of a bill can be entered from here.
    const int vinculo = ds.isEmpty() ? 0 : int(ds.fieldByName(QStringLiteral("ID_Recebimento_Vinculo_Frete"))->asInteger());
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Recebimento_Vinculo_Frete"), this, [&](QWidget &w) {
        w.setProperty("ID_Recebimento", ID_Recebimento);
        w.setProperty("ID_Recebimento_Vinculo_Frete", vinculo);
    });
    // The call gives no result back, so the list is read again whether or not something changed.
    // This relies on open returning after the editor is closed.
    Refresh_cdsCO_Recebimento_Vinculo_Frete();
}

void registerWindows_UfrmCO_Recebimento_Vinculo_Frete_Grid()
{
    // Callers open the window by this string and not by its type, so renaming it breaks them
    // without a compile error.
    vx::registerWindow<TfrmCO_Recebimento_Vinculo_Frete_Grid>(QStringLiteral("TfrmCO_Recebimento_Vinculo_Frete_Grid"));
}
