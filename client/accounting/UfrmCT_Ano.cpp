/*
 * Registers accounting years in a form bound to cdsCT_Ano, which the base class opens and saves.
 * The override of btnconfirmarClick puts a duplicate check in front of the base confirmation.
 */
#include "client/accounting/UfrmCT_Ano.h"

#include "client/shell/Select_Generico.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

TfrmCT_Ano::TfrmCT_Ano(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCT_Ano"));
    setWindowTitle(QStringLiteral("Cadastro de Anos Contábeis"));
    auto form = Formulario(cdsCT_Ano);
    form.edit({"Ano", "Ano Contábil", vx::FieldType::Integer, 0, vx::Required});
    form.edit({"Disponivel", "Disponível", vx::FieldType::FixedString})->setCharCase(vx::CharCase::Upper);
    form.stretch();
    // Set before Abrir_Cadastro, so a row started from then on already begins with "S".
    cdsCT_Ano.onNewRecord = [](vx::ClientDataSet &d) { d.fieldByName(QStringLiteral("Disponivel"))->setAsString(QStringLiteral("S")); };
    Abrir_Cadastro(QStringLiteral("SCT"), QStringLiteral("dspCT_Ano"), QStringLiteral("Select * From CT_Ano"));
}

// A new year is counted first; an altered one goes straight to the base confirmation.
void TfrmCT_Ano::btnconfirmarClick()
{
    if (!Editando())
        return;
    // Only a new row is counted: a row being altered is itself in CT_Ano, and its unchanged year
    // would be found.
    if (cdsCT_Ano.state() == vx::DataSetState::Insert) {
        // Must come before the count, which reads Ano from the dataset and not from the edit box.
        if (!Gravar_Controle_Atual() || !Campos_Obrigatorios_Preenchidos())
            return;
        const QString contagem = Select_Generico_Valor_SCT(QStringLiteral("Select Count(*)  From CT_Ano  Where Ano = ")
                                                           + vx::sqlNumber(cdsCT_Ano.fieldByName(QStringLiteral("Ano"))->asInteger()));
        if (contagem.trimmed().toLongLong() > 0) {
            vx::information(QStringLiteral("Ano Contábil já cadastrado !!!"));
            return;
        }
    }
    TfrmPadraoCadastro::btnconfirmarClick();
}

void registerWindows_UfrmCT_Ano()
{
    vx::registerWindow<TfrmCT_Ano>(QStringLiteral("TfrmCT_Ano"));
}
