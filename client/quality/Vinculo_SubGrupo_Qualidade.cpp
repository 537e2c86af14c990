/*
 * Builds the XML command that links a quality to a subgroup or unlinks it, and opens or reopens
 * the lists that show those links. Both functions work on the SCQ server module and keep no state
 * of their own, so a caller sends the command first and then reads its lists again.
 */
#include "client/quality/Vinculo_SubGrupo_Qualidade.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/ClientDataSet.h"

#include <QDomDocument>

void Enviar_Vinculo_SubGrupo_Qualidade(int ID_Qualidade_Material, int ID_Qualidade_Material_SubGrupo, bool Inserir,
                                       TOrdem_Vinculo Ordem)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("update_cq_qualidade_material_subgrupo_material"));
    const QString qualidade = QString::number(ID_Qualidade_Material);
    const QString subgrupo = QString::number(ID_Qualidade_Material_SubGrupo);
    // Both branches write the same two elements with the same values; only their order differs.
    if (Ordem == TOrdem_Vinculo::Qualidade_Primeiro) {
        Adicionar_Elemento_XML(comando, QStringLiteral("id_qualidade_material"), qualidade);
        Adicionar_Elemento_XML(comando, QStringLiteral("id_qualidade_material_subgrupo"), subgrupo);
    } else {
        Adicionar_Elemento_XML(comando, QStringLiteral("id_qualidade_material_subgrupo"), subgrupo);
        Adicionar_Elemento_XML(comando, QStringLiteral("id_qualidade_material"), qualidade);
    }
    Adicionar_Elemento_XML(comando, QStringLiteral("inserir"), Inserir ? QStringLiteral("-1") : QStringLiteral("0"));
    Enviar_Comando_SCQ(Texto_Comando_XML(comando));
}

void Abrir_Lista_Qualidade(vx::ClientDataSet &Lista, const QString &Provider, const QString &Sentenca)
{
    // The connection tells a first opening from a later one, so the provider name matters only on
    // the first call.
    if (Lista.connection())
        Reabrir_Tabela(Lista, Sentenca);
    else
        Abrir_Tabela(Lista, QStringLiteral("SCQ"), Provider, Sentenca);
}
