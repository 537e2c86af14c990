/*
 * A register window over one table: the constructor binds a code and a description to the dataset
 * and loads all rows. Confirming runs a duplicate test on new records, then hands over to the
 * inherited confirmation.
 */
#include "client/tax/UfrmLF_Status_Mercadoria.h"

#include "client/shell/Select_Generico.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

TfrmLF_Status_Mercadoria::TfrmLF_Status_Mercadoria(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmLF_Status_Mercadoria"));
    setWindowTitle(QStringLiteral("Cadastro de Status de Mercadoria"));
    Atalhos_Somente_Habilitados = true;
    auto form = Formulario(cdsLF_Status_Mercadoria);
    form.edit({"ID_Status_Mercadoria", "Código", vx::FieldType::Integer, 0, vx::Required});
    form.edit({"Descr_Status_Mercadoria", "Descrição do Status", vx::FieldType::String});
    form.stretch();
    Abrir_Cadastro(QStringLiteral("SLF"), QStringLiteral("dspLF_Status_Mercadoria"), QStringLiteral("Select * From LF_Status_Mercadoria"));
}

// A new status's code must be free; the check comes before the required fields' (an empty code
// is counted as 0).
void TfrmLF_Status_Mercadoria::btnconfirmarClick()
{
    // Changes to a stored status skip the test, since its own row would be counted as a duplicate.
    if (cdsLF_Status_Mercadoria.state() == vx::DataSetState::Insert) {
        // The control being typed in is saved to the dataset first, so the code read below is the
        // one on screen.
        if (!Gravar_Controle_Atual())
            return;
        const qint64 codigo = cdsLF_Status_Mercadoria.fieldByName(QStringLiteral("ID_Status_Mercadoria"))->asInteger();
        const QString existentes = Select_Generico_Valor_SLF(
            QStringLiteral("Select Count(*) From LF_Status_Mercadoria Where ID_Status_Mercadoria = ") + vx::sqlNumber(codigo));
        // If code 7 is stored, the count is "1" and the insert stays open; an empty reply converts
        // to 0 and passes.
        if (existentes.trimmed().toLongLong() > 0) {
            vx::information(QStringLiteral("Status de Mercadoria já cadastrado !!!"));
            return;
        }
    }
    TfrmPadraoCadastro::btnconfirmarClick();
}

void registerWindows_UfrmLF_Status_Mercadoria()
{
    vx::registerWindow<TfrmLF_Status_Mercadoria>(QStringLiteral("TfrmLF_Status_Mercadoria"));
}
