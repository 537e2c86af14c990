/*
 * Gives the history windows of a title their common frame. Showing the dialog runs FormShow, which
 * takes the title's id and then calls the derived window's Carregar_Historico, so the id is set
 * before the list loads.
 */
#include "client/finance/Historico_do_Titulo.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"

#include <QShowEvent>

TfrmFI_Historico_do_Titulo::TfrmFI_Historico_do_Titulo(QWidget *owner, const QString &Nome, const QString &Titulo, QSize Tamanho)
    : QDialog(owner)
{
    setObjectName(Nome);
    setWindowTitle(Titulo);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(Tamanho);
}

vx::DBGrid *TfrmFI_Historico_do_Titulo::Grade_do_Historico(vx::ClientDataSet &Historico, vx::DataSource &Fonte, const QString &Nome,
                                                           const QString &Pagina)
{
    // The source holds the address of the caller's dataset, so the dataset must outlive its use by
    // the grid.
    Fonte.setDataSet(&Historico);
    Fonte.setAutoEdit(false);
    vx::FormBuilder form(this);
    auto *grade = form.add(Nome, new vx::DBGrid(&Fonte), Pagina);
    grade->setReadOnly(true);
    return grade;
}

void TfrmFI_Historico_do_Titulo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window, and must not reload the list.
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

void TfrmFI_Historico_do_Titulo::FormShow()
{
    vx::takeProperty(this, "ID_Titulo", ID_Titulo);
    Carregar_Historico();
}
