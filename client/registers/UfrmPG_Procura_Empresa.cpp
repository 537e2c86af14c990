/*
 * Lists the companies other than the current one and lets a double click choose one. The
 * constructor prepares the dataset and the grid, and the query runs each time the application
 * shows the dialog. Empresa_Selecionada carries the outcome: showEvent clears it,
 * gridEmpresaDblClick sets it, and done reads it to decide whether the current row is published as
 * properties.
 */
#include "client/registers/UfrmPG_Procura_Empresa.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QShowEvent>

TfrmPG_Procura_Empresa::TfrmPG_Procura_Empresa(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPG_Procura_Empresa"));
    setWindowTitle(QStringLiteral("Empresas do Grupo"));
    resize(620, 300);
    vx::declareFields(cdsPG_Empresa, {{"ID_Empresa", "Código", vx::FieldType::Integer, 0, vx::Hidden},
                                      {"Nome_Fantasia_Empresa", "Nome Fantasia", vx::FieldType::String, 60},
                                      {"Razao_Social_Empresa", "Razão Social", vx::FieldType::String},
                                      {"CNPJ_Empresa", "CNPJ", vx::FieldType::String, 15}});
    // Names the connection and the provider here; the query text is supplied in showEvent.
    cdsPG_Empresa.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Empresa"));
    dsPG_Empresa.setDataSet(&cdsPG_Empresa);
    // The list is for choosing only, so typing in the grid must not start an edit.
    dsPG_Empresa.setAutoEdit(false);

    vx::FormBuilder form(this);
    gridEmpresa = form.add(QStringLiteral("gridEmpresa"), new vx::DBGrid(&dsPG_Empresa), windowTitle());
    gridEmpresa->setReadOnly(true);
    gridEmpresa->onDoubleClick = [this] { gridEmpresaDblClick(); };
}

void TfrmPG_Procura_Empresa::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Restoring a minimised window also raises this event. Querying again then would lose the row
    // the user was on.
    if (event->spontaneous())
        return;
    // Cleared on each showing, so that a choice made earlier does not count if the dialog is
    // reused and cancelled.
    Empresa_Selecionada = false;
    Reabrir_Tabela(cdsPG_Empresa, QStringLiteral("Select ID_Empresa, CNPJ_Empresa,        Nome_Fantasia_Empresa, Razao_Social_Empresa "
                                                 " From PG_Empresa  Where ID_Empresa <> ")
                                      + vx::sqlNumber(frmMain->Empresa_Atual));
}

void TfrmPG_Procura_Empresa::gridEmpresaDblClick()
{
    // With no company listed there is no row for the opener to read: nothing is chosen.
    if (!cdsPG_Empresa.active() || cdsPG_Empresa.isEmpty())
        return;
    // Must be set before accept, which calls done, where the flag is read.
    Empresa_Selecionada = true;
    accept();
}

void TfrmPG_Procura_Empresa::done(int result)
{
    // The fields are read only after a choice, when a current row is certain to exist. Otherwise 0
    // and an empty name are written, which also replaces the values of an earlier choice.
    const bool linha = Empresa_Selecionada;
    setProperty("Empresa_Selecionada", Empresa_Selecionada);
    setProperty("ID_Empresa", linha ? cdsPG_Empresa.fieldByName(QStringLiteral("ID_Empresa"))->asInteger() : 0);
    setProperty("Nome_Fantasia_Empresa", linha ? cdsPG_Empresa.fieldByName(QStringLiteral("Nome_Fantasia_Empresa"))->asString() : QString());
    QDialog::done(result);
}

void registerWindows_UfrmPG_Procura_Empresa()
{
    vx::registerWindow<TfrmPG_Procura_Empresa>(QStringLiteral("TfrmPG_Procura_Empresa"));
}
