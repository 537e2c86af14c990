#pragma once
// What the production windows share about the replies of the production module's commands.

#include "client/shell/XML_Comandos.h"

#include <QString>

// The text a refusal carries in the element the command names, or the server's general
// refusal; empty when the reply is empty (the command was done).
QString Texto_da_Recusa(const Resposta_Comando &Resposta, const QString &Elemento);
