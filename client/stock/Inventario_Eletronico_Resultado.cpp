/*
 * Gives result windows a grid over one list, bound on construction and filled when the window is
 * shown. A derived window sets its title, builds the grid through Montar and supplies its select
 * in Sentenca_SQL. Its print handler can ask Ha_Registros first whether there is anything to
 * print.
 */
#include "client/stock/Inventario_Eletronico_Resultado.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"

#include <QPushButton>
#include <QShowEvent>

TInventario_Eletronico_Resultado::TInventario_Eletronico_Resultado(QWidget *owner, const QString &Nome_Lista)
    : QDialog(owner), Lista(Nome_Lista)
{
    Lista.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Inventario"));
    dsLista.setDataSet(&Lista);
    dsLista.setAutoEdit(false);
    resize(1000, 600);
}

vx::DBGrid *TInventario_Eletronico_Resultado::Montar(const QString &Nome_Grade,
                                                     std::initializer_list<Inventario_Eletronico_Ajustes::Coluna> Colunas)
{
    vx::FormBuilder form(this);
    // The window title becomes the grid's caption here, so it must be set before Montar is called.
    vx::DBGrid *grade = Inventario_Eletronico_Ajustes::Lista(form, Nome_Grade, dsLista, windowTitle(), Colunas);
    grade->onTitleClick = [this](vx::Field *f) { GradeTitleClick(f); };
    auto botoes = form.row();
    botoes.stretch();
    btnImprimirLista = botoes.button(QStringLiteral("btnImprimirLista"), QStringLiteral("Imprimir Lista"), [this] { btnImprimirListaClick(); });
    return grade;
}

void TInventario_Eletronico_Resultado::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimized window;
    // skipping them avoids a new query each time.
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

void TInventario_Eletronico_Resultado::FormShow()
{
    // The select is asked for at each showing, when the derived object is complete; the base
    // constructor could not call this pure virtual method.
    Reabrir_Tabela(Lista, Sentenca_SQL());
}

void TInventario_Eletronico_Resultado::GradeTitleClick(vx::Field *Campo)
{
    vx::DBGrid::sortByField(Campo);
}

bool TInventario_Eletronico_Resultado::Ha_Registros(const QString &Mensagem)
{
    // A list that is not open counts as having no rows.
    if (Lista.active() && !Lista.isEmpty())
        return true;
    vx::information(Mensagem);
    return false;
}
