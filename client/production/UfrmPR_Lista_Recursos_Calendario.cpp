/*
 * Lists the special calendar dates of one resource and passes the detail dialog a select that
 * finds the current row by resource and date.
 */
#include "client/production/UfrmPR_Lista_Recursos_Calendario.h"

#include "client/production/UfrmPR_Recurso_Calendario.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPR_Lista_Recursos_Calendario::TfrmPR_Lista_Recursos_Calendario(QWidget *owner)
    : TfrmPR_Lista_Recurso_Subcadastro(owner, "TfrmPR_Lista_Recursos_Calendario", "Lista do Calendário de Recursos")
{
    vx::declareFields(cdsLista, {{"ID_Recurso", "Recurso", vx::FieldType::Integer, 0, vx::Hidden},
                                 {"Data_Espec_Rec_Calendario", "Data", vx::FieldType::DateTime},
                                 {"Motivo_DataEspec_Rec_Calend", "Motivo", vx::FieldType::String, 100},
                                 {"Producao_Efetiva", "Produção Efetiva", vx::FieldType::String, 1}});
    // The field holds date and time, and this format shows the day alone. It changes the display,
    // not the value that Sentenca_Detalhe reads.
    cdsLista.fieldByName(QStringLiteral("Data_Espec_Rec_Calendario"))->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
}

QString TfrmPR_Lista_Recursos_Calendario::Sentenca_Detalhe() const
{
    const bool linha = cdsLista.active() && !cdsLista.isEmpty();
    // Without a current row the date falls back to 30 December 1899, day zero of Delphi's date
    // type, so that the select still gets a valid date.
    const QDate data = linha ? cdsLista.fieldByName(QStringLiteral("Data_Espec_Rec_Calendario"))->asDate() : QDate(1899, 12, 30);
    return QStringLiteral("Select * From PR_Recurso_Calendario Where ID_Recurso = %1 And Data_Espec_Rec_Calendario = %2")
        .arg(vx::sqlNumber(ID_Recurso_Calendario_Lista), vx::sqlDate(data));
}

void TfrmPR_Lista_Recursos_Calendario::Abrir_Detalhe()
{
    // The dialog lives until the end of this method. Its resource and select are filled in before
    // Mostrar_Detalhe puts it to use.
    TfrmPR_Recurso_Calendario detalhe(this);
    detalhe.ID_Recurso_Calendario = ID_Recurso_Calendario_Lista;
    detalhe.Sentenca_SQL_Recurso_Calendario = Sentenca_Detalhe();
    Mostrar_Detalhe(detalhe);
}

void registerWindows_UfrmPR_Lista_Recursos_Calendario()
{
    vx::registerWindow<TfrmPR_Lista_Recursos_Calendario>(QStringLiteral("TfrmPR_Lista_Recursos_Calendario"));
}
