/*
 * Edits one thickness range of a resource, with its roll limit and average cutting speed. The
 * constructor declares the fields, adjusts their format and opens the data last; saving and moving
 * between states are left to the base class, which gets the resource and select through Recurso
 * and Sentenca.
 */
#include "client/production/UfrmPR_Recurso_Espessura.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPR_Recurso_Espessura::TfrmPR_Recurso_Espessura(QWidget *owner)
    : TfrmPR_Recurso_Subcadastro(owner, {.Classe = "TfrmPR_Recurso_Espessura",
                                         .Titulo = "Detalhamento por Espessura",
                                         .Tabela = "PR_Recurso_Espessura",
                                         .Empresa_na_Inclusao = true,
                                         .Alterar_sem_Registro_Recusado = true})
{
    // The form belongs to the base class and works on cdsSubcadastro, so the fields declared here
    // can be looked up in that dataset further down.
    vx::FieldForm &form = Formulario_Membro();
    form.field({"ID_Recurso", "Recurso", vx::FieldType::Integer, 0, vx::Hidden});
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden});
    auto faixa = form.row();
    dbcalcEspessura_Inicial = faixa.calc({"Espessura_Inicial", "Espessura Inicial", vx::FieldType::BCD, 18, vx::Required});
    dbcalcEspessura_Final = faixa.calc({"Espessura_Final", "Espessura Final", vx::FieldType::BCD, 18, vx::Required});
    // Local pointers are enough for these two, which are needed only in the loop that sets the
    // separator key.
    vx::DBCalcEdit *rolos = form.calc({"Qtde_Max_Rolos", "Qtde.Máx. de Rolos", vx::FieldType::Integer});
    vx::DBCalcEdit *velocidade = form.calc({"Velocidade_Media_Corte", "Velocidade Média de Corte (m./min.)", vx::FieldType::Integer});
    // The declarations above give 18 digits but no scale, so two decimals are set here, once the
    // fields exist. A thickness of 3 is then shown with two decimals, as is 0.5.
    for (const char *espessura : {"Espessura_Inicial", "Espessura_Final"}) {
        vx::Field *f = cdsSubcadastro.fieldByName(QString::fromLatin1(espessura));
        f->setPrecision(18, 2);
        f->setDisplayFormat(QStringLiteral("##0.00"));
    }
    for (vx::DBCalcEdit *numero : {dbcalcEspessura_Inicial, dbcalcEspessura_Final, rolos, velocidade})
        numero->setDotAsComma(true); // the thousands key types the decimal separator
    Controles_Inclusao = {dbcalcEspessura_Inicial, dbcalcEspessura_Final};
    // Called after the scale and formats are set, so the rows are opened with the final field
    // definitions.
    Abrir();
}

// Registers the class under the name by which windows are looked up.
void registerWindows_UfrmPR_Recurso_Espessura()
{
    vx::registerWindow<TfrmPR_Recurso_Espessura>(QStringLiteral("TfrmPR_Recurso_Espessura"));
}
