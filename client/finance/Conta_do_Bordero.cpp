#include "client/finance/Conta_do_Bordero.h"

#include "platform/widgets/WindowRegistry.h"

#include <QVariant>
#include <QWidget>

std::optional<int> Escolher_Conta_do_Bordero(QWidget *Dono)
{
    QString filtro;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcuraFI_Conta"), Dono,
        [](QWidget &w) {
            w.setProperty("Grupo_Criacao_Bordero", true);
            w.setProperty("Buscar_Informacoes_Grupo_de_Conta", true);
        },
        [&](QWidget &w) { filtro = w.property("sSQL_Filtro").toString(); });
    if (filtro.trimmed().isEmpty())
        return std::nullopt;
    int conta = 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Conta_Arvore"), Dono, [&](QWidget &w) { w.setProperty("Sentenca_SQL", filtro); },
        [&](QWidget &w) { conta = w.property("ID_Conta").toInt(); });
    return conta;
}
