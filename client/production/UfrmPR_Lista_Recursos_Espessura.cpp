/*
 * Lists the thickness ranges of one resource and passes the detail dialog a select that finds the
 * current range by resource, both limits and the current company.
 */
#include "client/production/UfrmPR_Lista_Recursos_Espessura.h"

#include "client/production/UfrmPR_Recurso_Espessura.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPR_Lista_Recursos_Espessura::TfrmPR_Lista_Recursos_Espessura(QWidget *owner)
    : TfrmPR_Lista_Recurso_Subcadastro(owner, "TfrmPR_Lista_Recursos_Espessura", "Lista do Detalhamento de Espessuras")
{
    vx::declareFields(cdsLista, {{"ID_Recurso", "Recurso", vx::FieldType::Integer, 0, vx::Hidden},
                                 {"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden},
                                 {"Espessura_Inicial", "Espessura Inicial", vx::FieldType::BCD, 18},
                                 {"Espessura_Final", "Espessura Final", vx::FieldType::BCD, 18},
                                 {"Qtde_Max_Rolos", "Qtde.Máx. de Rolos", vx::FieldType::Integer},
                                 {"Velocidade_Media_Corte", "Velocidade Média de Corte", vx::FieldType::Integer}});
    // Runs after declareFields because the fields must exist to be found by name. Two decimals
    // matter beyond display: Sentenca_Detalhe compares these values for equality, so a limit that
    // lost decimals here would no longer find its row. The format shows 2.5 with two decimals.
    for (const char *espessura : {"Espessura_Inicial", "Espessura_Final"}) {
        vx::Field *f = cdsLista.fieldByName(QString::fromLatin1(espessura));
        f->setPrecision(18, 2);
        f->setDisplayFormat(QStringLiteral("##0.00"));
    }
}

QString TfrmPR_Lista_Recursos_Espessura::Sentenca_Detalhe() const
{
    const bool linha = cdsLista.active() && !cdsLista.isEmpty();
    // Gives the limit as SQL text, or 0 when the list is closed or empty, so the select stays
    // complete.
    auto espessura = [&](const char *campo) {
        return linha ? vx::sqlNumber(cdsLista.fieldByName(QString::fromLatin1(campo))->asDecimal()) : QStringLiteral("0");
    };
    // Both limits belong to the key: ranges 0.50 to 1.00 and 0.50 to 1.25 share a start and differ
    // only in the end. The company comes from the main window, not from the row's hidden
    // ID_Empresa.
    return QStringLiteral("Select * From PR_Recurso_Espessura Where ID_Recurso = %1 And Espessura_Inicial = %2"
                          " And Espessura_Final = %3 And ID_Empresa = %4")
        .arg(vx::sqlNumber(ID_Recurso_Lista_Espessura), espessura("Espessura_Inicial"), espessura("Espessura_Final"),
             vx::sqlNumber(frmMain->Empresa_Atual));
}

void TfrmPR_Lista_Recursos_Espessura::Abrir_Detalhe()
{
    TfrmPR_Recurso_Espessura detalhe(this);
    detalhe.ID_Recurso_Espessura = ID_Recurso_Lista_Espessura;
    detalhe.Sentenca_SQL_Recurso_Espessura = Sentenca_Detalhe();
    Mostrar_Detalhe(detalhe);
}

void registerWindows_UfrmPR_Lista_Recursos_Espessura()
{
    vx::registerWindow<TfrmPR_Lista_Recursos_Espessura>(QStringLiteral("TfrmPR_Lista_Recursos_Espessura"));
}
