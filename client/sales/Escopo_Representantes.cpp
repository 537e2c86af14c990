/*
 * Works out which representatives' records the current user may see and turns that into a piece of
 * SQL. Escopo_Representantes_Usuario fills the scope and its ids from the main window, and
 * Condicao appends them to a select that already has a Where.
 */
#include "client/sales/Escopo_Representantes.h"

#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"
#include "platform/format/SqlValue.h"

QString TEscopo_Representantes::Condicao(const QString &Coluna) const
{
    switch (Escopo) {
    case Proprio:
        return QStringLiteral(" and %1 = %2").arg(Coluna, Ids);
    case Vinculados:
        // In () with nothing inside is not valid SQL, so an empty list becomes a condition that no
        // row meets.
        return Ids.isEmpty() ? QStringLiteral(" and 1 = 0") : QStringLiteral(" and %1 In (%2)").arg(Coluna, Ids);
    case Todos:
        return {};
    case Nenhum:
        break;
    }
    return QStringLiteral(" and %1 = 0").arg(Coluna);
}

TEscopo_Representantes Escopo_Representantes_Usuario()
{
    TEscopo_Representantes e;
    // The first match wins: a user who is a representative sees only his own records, even with
    // linked representatives or behaviour 12.
    if (frmMain->ID_Representante_Atual >= 1) {
        e.Escopo = TEscopo_Representantes::Proprio;
        e.Ids = vx::sqlNumber(frmMain->ID_Representante_Atual);
    } else if (!frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()) {
        e.Escopo = TEscopo_Representantes::Vinculados;
        e.Ids = vx::sqlNumberList(frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual).value_or(QString());
    } else if (frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Todos_os_Representantes, false)) {
        e.Escopo = TEscopo_Representantes::Todos;
    }
    return e;
}
