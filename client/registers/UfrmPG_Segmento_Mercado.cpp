/*
 * Builds the register window of the market segments and ties it to the current company twice: the
 * select reads that company's rows, and a new record is stamped with the same number.
 */
#include "client/registers/UfrmPG_Segmento_Mercado.h"

#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPG_Segmento_Mercado::TfrmPG_Segmento_Mercado(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Segmento_Mercado"));
    setWindowTitle(QStringLiteral("Cadastro de Segmentos de Mercado"));
    auto form = Formulario(cdsPG_Segmento_Mercado);
    form.edit({"ID_Segmento_Mercado", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden});
    form.edit({"Descr_Segmento_Mercado", "Descrição", vx::FieldType::String, 50});
    form.stretch();
    // The company field is hidden, so the user can't fill it; it is set here, and the select below
    // finds only rows whose ID_Empresa matches.
    cdsPG_Segmento_Mercado.onNewRecord = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    };
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Segmento_Mercado"),
                   QStringLiteral("Select * From PG_Segmento_Mercado  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
}

void registerWindows_UfrmPG_Segmento_Mercado()
{
    vx::registerWindow<TfrmPG_Segmento_Mercado>(QStringLiteral("TfrmPG_Segmento_Mercado"));
}
