/*
 * Maintains the account groups and offers a small list for picking one. The register hands its
 * table, fields and rules to the generic code register, and adds its own yes/no control, its
 * numbering and a ban on deleting the wallet group. The picking dialog loads the same table
 * read-only; a double click stores the chosen row, and closing publishes it as properties for the
 * window that opened it.
 */
#include "client/finance/UfrmFI_Conta_Grupo.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

// The description gets its control from the base class, while the bordero flag is marked Nenhum
// because its yes/no combo is made in the body. The query under Codigo_Existente counts the groups
// that already have the code put in place of %1.
TfrmFI_Conta_Grupo::TfrmFI_Conta_Grupo(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmFI_Conta_Grupo",
                                     .Titulo = "Cadastro de Grupo de Contas",
                                     .Tabela = "FI_Conta_Grupo",
                                     .Campos = {{{"ID_Conta_Grupo", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                {{"Descr_Conta_Grupo", "Descrição do Grupo de Conta", vx::FieldType::String, 50}},
                                                {{"Permite_Criacao_de_Bordero", "Permite Criação de Bordero", vx::FieldType::String, 1},
                                                 TControle_Campo::Nenhum}},
                                     .Sentenca = "Select * From FI_Conta_Grupo",
                                     .Codigo = "ID_Conta_Grupo",
                                     .Regra_Codigo = TRegra_Codigo::Do_Servidor,
                                     .Foco_Inclusao = "Permite_Criacao_de_Bordero",
                                     .Modulo = "SFI",
                                     .Codigo_Existente = {"Grupo já cadastrado !!!", "Select Count(*) From FI_Conta_Grupo Where ID_Conta_Grupo = %1"}})
{
    cboPermite_Bordero = Formulario_Membro().yesNo(cdsCadastro.fieldByName(QStringLiteral("Permite_Criacao_de_Bordero")),
                                                   QStringLiteral("cboPermite_Bordero"));
    // Ties the combo to its field name, the same name given above as the field to focus on
    // insertion.
    Registrar_Controle(QStringLiteral("Permite_Criacao_de_Bordero"), cboPermite_Bordero);
    // Numbered here: the highest group plus one (1 for the first); two workstations that take the
    // same number meet the count of the confirm.
    cdsCadastro.onNewRecord = [](vx::ClientDataSet &ds) {
        const QString proximo = Select_Generico_Valor_SFI(QStringLiteral("Select IsNull(Max(ID_Conta_Grupo), 0) + 1 From FI_Conta_Grupo"));
        ds.fieldByName(QStringLiteral("ID_Conta_Grupo"))->setAsInteger(proximo.trimmed().toLongLong());
    };
    // Comes last, once the combo is registered and the numbering is set, so that the register
    // opens complete.
    Abrir();
}

void TfrmFI_Conta_Grupo::btnExcluirClick()
{
    // The dataset is tested first because the group can only be read from an existing row; with no
    // row, the base class handles the click.
    if (cdsCadastro.active() && !cdsCadastro.isEmpty()
        && cdsCadastro.fieldByName(QStringLiteral("ID_Conta_Grupo"))->asInteger() == FI_Grupo_Carteira) {
        vx::information(QStringLiteral("Grupo não pode ser deletado !!!"));
        return;
    }
    TfrmCE_Cadastro_Codigo::btnExcluirClick();
}

TfrmFI_Conta_Grupo_Listagem::TfrmFI_Conta_Grupo_Listagem(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFI_Conta_Grupo_Listagem"));
    setWindowTitle(QStringLiteral("Grupos de Contas"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(360, 400);
    // The number and the flag are hidden, so the user sees descriptions only, but the number must
    // be declared because the double click reads it.
    vx::declareFields(cdsFI_Conta_Grupo_Listagem, {{"ID_Conta_Grupo", "ID_Conta_Grupo", vx::FieldType::Integer, 0, vx::Hidden},
                                                   {"Descr_Conta_Grupo", "Descrição", vx::FieldType::String, 50},
                                                   {"Permite_Criacao_de_Bordero", "Permite_Criacao_de_Bordero", vx::FieldType::String, 1, vx::Hidden}});
    dsFI_Conta_Grupo_Listagem.setDataSet(&cdsFI_Conta_Grupo_Listagem);
    // The list is for choosing: typing must not put the dataset into edit mode.
    dsFI_Conta_Grupo_Listagem.setAutoEdit(false);
    vx::FormBuilder form(this);
    DBGrid1 = form.add(QStringLiteral("DBGrid1"), new vx::DBGrid(&dsFI_Conta_Grupo_Listagem));
    DBGrid1->setReadOnly(true);
    DBGrid1->onDoubleClick = [this] { DBGrid1DblClick(); };
    Abrir_Tabela(cdsFI_Conta_Grupo_Listagem, QStringLiteral("SFI"), QStringLiteral("dspFI_Conta_Grupo"),
                 QStringLiteral("Select *  From FI_Conta_Grupo"));
}

void TfrmFI_Conta_Grupo_Listagem::DBGrid1DblClick()
{
    // A double click on an empty list leaves the dialog open with nothing chosen.
    if (!cdsFI_Conta_Grupo_Listagem.active() || cdsFI_Conta_Grupo_Listagem.isEmpty())
        return;
    ID_Conta_Grupo_Selecionado = int(cdsFI_Conta_Grupo_Listagem.fieldByName(QStringLiteral("ID_Conta_Grupo"))->asInteger());
    Descr_Conta_Grupo_Selecionado = cdsFI_Conta_Grupo_Listagem.fieldByName(QStringLiteral("Descr_Conta_Grupo"))->asString();
    accept();
}

// Both accept and reject end here in Qt, so the properties are set however the dialog is closed.
// Without a double click they carry the members' initial values. They are set before the base
// call, which hides the dialog and announces its end.
void TfrmFI_Conta_Grupo_Listagem::done(int result)
{
    setProperty("ID_Conta_Grupo_Selecionado", ID_Conta_Grupo_Selecionado);
    setProperty("Descr_Conta_Grupo_Selecionado", Descr_Conta_Grupo_Selecionado);
    QDialog::done(result);
}

void registerWindows_UfrmFI_Conta_Grupo()
{
    // Both windows are opened by these names, so the texts must match those the callers use.
    vx::registerWindow<TfrmFI_Conta_Grupo>(QStringLiteral("TfrmFI_Conta_Grupo"));
    vx::registerWindow<TfrmFI_Conta_Grupo_Listagem>(QStringLiteral("TfrmFI_Conta_Grupo_Listagem"));
}
