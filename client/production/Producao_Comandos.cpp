#include "client/production/Producao_Comandos.h"

QString Texto_da_Recusa(const Resposta_Comando &Resposta, const QString &Elemento)
{
    if (Resposta.Texto.trimmed().isEmpty())
        return {};
    const QString texto = Resposta.Xml.documentElement().firstChildElement(Elemento).text().trimmed();
    if (!texto.isEmpty())
        return texto;
    return Resposta.Recusa.isEmpty() ? Resposta.Texto.trimmed() : Resposta.Recusa;
}
