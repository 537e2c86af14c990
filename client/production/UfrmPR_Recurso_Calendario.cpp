/*
 * Edits one date in a resource's calendar, with a reason and a yes/no flag stored as S or N. The
 * flag is shown in a plain combo that isn't bound to the dataset: Ds_padraoDataChange loads it
 * from the row, and btnconfirmarClick writes it back just before the base saves. Recurso and
 * Sentenca supply the base with the resource and select held in this class's public members.
 */
#include "client/production/UfrmPR_Recurso_Calendario.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>

TfrmPR_Recurso_Calendario::TfrmPR_Recurso_Calendario(QWidget *owner)
    : TfrmPR_Recurso_Subcadastro(owner, {.Classe = "TfrmPR_Recurso_Calendario",
                                         .Titulo = "Calendário Específico para Recursos de Produção",
                                         .Tabela = "PR_Recurso_Calendario",
                                         .Alterar_sem_Registro_Recusado = true})
{
    vx::FieldForm &form = Formulario_Membro();
    form.field({"ID_Recurso", "Recurso", vx::FieldType::Integer, 0, vx::Hidden});
    dbdeData_Espec_Rec_Calendario = form.date({"Data_Espec_Rec_Calendario", "Data", vx::FieldType::DateTime, 0, vx::Required});
    form.edit({"Motivo_DataEspec_Rec_Calend", "Motivo", vx::FieldType::String, 100, vx::Required});
    // The choice is written to the field by the confirm.
    form.field({"Producao_Efetiva", "Produção Efetiva", vx::FieldType::String, 1, vx::Hidden});
    // A plain QComboBox, so loading, saving and enabling it are all done by hand in this class.
    cbProducao_Efetiva = form.layout().field(QStringLiteral("Produção Efetiva"), QStringLiteral("cbProducao_Efetiva"), new QComboBox);
    // Order and wording both matter: the data change handler selects by index, 0 for Sim and 1 for
    // Não, while the confirm compares the text with "Não".
    cbProducao_Efetiva->addItems({QStringLiteral("Sim"), QStringLiteral("Não")});
    Controles_Inclusao = {dbdeData_Espec_Rec_Calendario};
    // Hooked before Abrir, so that the first row can already set the combo.
    Ds_padrao.onDataChange = [this](vx::Field *f) { Ds_padraoDataChange(f); };
    Abrir();
}

// The unbound combo is enabled here, only while editing.
void TfrmPR_Recurso_Calendario::Navegar(bool Yesno)
{
    TfrmPR_Recurso_Subcadastro::Navegar(Yesno);
    cbProducao_Efetiva->setEnabled(!Yesno);
}

void TfrmPR_Recurso_Calendario::Ds_padraoDataChange(vx::Field *Field)
{
    TfrmPR_Recurso_Subcadastro::Ds_padraoDataChange(Field);
    // A given field means a single value changed. Reloading the combo then would undo a choice not
    // yet confirmed, because the field keeps its old value until the confirm; only a change of the
    // whole row goes on.
    if (Field)
        return;
    const bool linha = cdsSubcadastro.active() && !cdsSubcadastro.isEmpty();
    // Only "S" selects Sim. No row, a null flag or another value falls to Não.
    const bool produz = linha && cdsSubcadastro.fieldByName(QStringLiteral("Producao_Efetiva"))->asString() == QLatin1String("S");
    cbProducao_Efetiva->setCurrentIndex(produz ? 0 : 1);
}

void TfrmPR_Recurso_Calendario::btnconfirmarClick()
{
    // Has to come first: the checks below read the fields, not the text in the edits.
    if (!Gravar_Controle_Atual())
        return;
    const vx::Field *data = cdsSubcadastro.fieldByName(QStringLiteral("Data_Espec_Rec_Calendario"));
    const vx::Field *motivo = cdsSubcadastro.fieldByName(QStringLiteral("Motivo_DataEspec_Rec_Calend"));
    // A reason made only of blanks counts as missing.
    if (data->isNull() || motivo->asString().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Todos os campos obrigatórios devem ser preenchidos."));
        return;
    }
    // Must precede the base confirm, or the row would be saved with the old flag. Whatever isn't
    // "Não" is stored as S.
    cdsSubcadastro.fieldByName(QStringLiteral("Producao_Efetiva"))
        ->setAsString(cbProducao_Efetiva->currentText() == QStringLiteral("Não") ? QStringLiteral("N") : QStringLiteral("S"));
    TfrmPR_Recurso_Subcadastro::btnconfirmarClick();
}

// Lets the window be opened by its class name.
void registerWindows_UfrmPR_Recurso_Calendario()
{
    vx::registerWindow<TfrmPR_Recurso_Calendario>(QStringLiteral("TfrmPR_Recurso_Calendario"));
}
