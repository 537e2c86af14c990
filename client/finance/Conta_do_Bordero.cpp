/*
 * Runs the account search and then the account tree, handing the filter left by the first to the
 * second.
 */
#include "client/finance/Conta_do_Bordero.h"

#include "client/finance/UfrmProcura_Conta_Arvore.h"

#include "platform/widgets/WindowRegistry.h"

#include <QVariant>
#include <QWidget>

std::optional<int> Escolher_Conta_do_Bordero(QWidget *Dono)
{
    QString filtro;
    // The filter is filled through a reference and read straight after this call, so open must not
    // return before the search has closed.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcuraFI_Conta"), Dono,
        [](QWidget &w) {
            w.setProperty("Grupo_Criacao_Bordero", true);
            w.setProperty("Buscar_Informacoes_Grupo_de_Conta", true);
        },
        [&](QWidget &w) { filtro = w.property("sSQL_Filtro").toString(); });
    if (filtro.trimmed().isEmpty())
        return std::nullopt;
    return Escolher_Conta_na_Arvore(Dono, filtro).value_or(0);
}
