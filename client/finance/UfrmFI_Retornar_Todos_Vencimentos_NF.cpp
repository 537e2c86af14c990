/*
 * Lays out one read-only grid, bound through a data source to a dataset with three fields, and
 * registers the window under its class name. The constructor declares the fields but opens and
 * loads nothing, so the grid has rows only once the dataset has been opened and filled from
 * outside.
 */
#include "client/finance/UfrmFI_Retornar_Todos_Vencimentos_NF.h"

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/WindowRegistry.h"

#include <QVBoxLayout>

TfrmFI_Retornar_Todos_Vencimentos_NF::TfrmFI_Retornar_Todos_Vencimentos_NF(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFI_Retornar_Todos_Vencimentos_NF"));
    setWindowTitle(QStringLiteral("Vencimentos da Nota Fiscal"));
    using FT = vx::FieldType;
    vx::declareFields(RxMD_Vencimentos_do_Titulo, {{"Numero_Titulo", "Título", FT::String, 20},
                                                    {"Data_Vencimento", "Vencimento", FT::DateTime},
                                                    {"Titulo_Valor", "Valor", FT::BCD, 18}});
    // The field has to be declared before it can be looked up by name, so the format follows the
    // declaration.
    RxMD_Vencimentos_do_Titulo.fieldByName(QStringLiteral("Titulo_Valor"))->setDisplayFormat(QStringLiteral("#,###,###,##0.00"));
    Ds_Vencimentos_do_Titulo.setDataSet(&RxMD_Vencimentos_do_Titulo);
    auto *layout = new QVBoxLayout(this);
    dbgVencimentos = new vx::DBGrid(&Ds_Vencimentos_do_Titulo);
    dbgVencimentos->setObjectName(QStringLiteral("dbgVencimentos"));
    dbgVencimentos->setReadOnly(true);
    layout->addWidget(dbgVencimentos);
    resize(420, 260);
}

void registerWindows_UfrmFI_Retornar_Todos_Vencimentos_NF()
{
    vx::registerWindow<TfrmFI_Retornar_Todos_Vencimentos_NF>(QStringLiteral("TfrmFI_Retornar_Todos_Vencimentos_NF"));
}
