/*
 * Lists the companies one user is allowed to enter and hands back the ids of the marked rows as
 * one comma-joined string. The caller sets ID_Entidade_Selecionada before showing the window,
 * because the select is built from it when the window appears. The button copies the marked rows
 * into the output and accepts the dialog; closing it in another way leaves the output as it was.
 */
#include "client/shell/UfrmCA_Selecionar_Empresas_da_Entidade.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"

#include <QPushButton>
#include <QShowEvent>
#include <QStringList>

TfrmCA_Selecionar_Empresas_da_Entidade::TfrmCA_Selecionar_Empresas_da_Entidade(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCA_Selecionar_Empresas_da_Entidade"));
    setWindowTitle(QStringLiteral("Selecionar Empresas do Usuário"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(420, 360);

    cdsCA_Entidade_Empresa.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspCA_Entidade_Empresa"));
    vx::declareFields(cdsCA_Entidade_Empresa, {{"ID_Empresa", "Código", vx::FieldType::Integer},
                                                {"Nome_Fantasia_Empresa", "Empresa", vx::FieldType::String, 60}});
    dsCA_Entidade_Empresa.setDataSet(&cdsCA_Entidade_Empresa);
    dsCA_Entidade_Empresa.setAutoEdit(false);

    vx::FormBuilder form(this);
    DBGEmpresas = form.add(QStringLiteral("DBGEmpresas"), new vx::DBGrid(&dsCA_Entidade_Empresa), QStringLiteral("Empresas"));
    DBGEmpresas->setReadOnly(true);
    DBGEmpresas->setMultiSelect(true);
    auto botoes = form.row();
    botoes.stretch();
    btnProcessar_Selecionadas = botoes.button(QStringLiteral("btnProcessar_Selecionadas"), QStringLiteral("Processar Selecionadas"),
                                              [this] { btnProcessar_SelecionadasClick(); });
}

void TfrmCA_Selecionar_Empresas_da_Entidade::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, for example when a minimised window
    // is restored; skipping it keeps the query from running again under the user.
    if (!event->spontaneous())
        vx::guarded([this] { FormActivate(); });
}

void TfrmCA_Selecionar_Empresas_da_Entidade::FormActivate()
{
    // The inner joins drop a permission row whose user or company has no record of its own. The id
    // is a qint64 written as digits, so it needs no quoting in the select.
    Reabrir_Tabela(
        cdsCA_Entidade_Empresa,
        QStringLiteral("Select EE.ID_Empresa, E.Nome_Fantasia_Empresa"
                       "  From CA_Entidade_Empresa EE"
                       "  Inner Join CA_Entidade En On En.ID_Entidade = EE.ID_Entidade"
                       "  Inner Join PG_Empresa E On E.ID_Empresa = EE.ID_Empresa"
                       "  Where EE.ID_Entidade = %1"
                       "    and EE.Acesso_Permitido = 'S'"
                       "  Order By EE.ID_Empresa")
            .arg(ID_Entidade_Selecionada));
}

void TfrmCA_Selecionar_Empresas_da_Entidade::btnProcessar_SelecionadasClick()
{
    QStringList ids;
    if (cdsCA_Entidade_Empresa.active()) {
        // gotoBookmark moves the current record, so the field is read from each marked row in
        // turn: marking companies 3 and 7 gives "3,7".
        for (const vx::Bookmark marca : DBGEmpresas->selectedBookmarks()) {
            cdsCA_Entidade_Empresa.gotoBookmark(marca);
            ids << cdsCA_Entidade_Empresa.fieldByName(QStringLiteral("ID_Empresa"))->asString();
        }
    }
    ID_das_Empresas_Selecionadas = ids.join(QLatin1Char(','));
    accept();
}
