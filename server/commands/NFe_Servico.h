#pragma once
// The stand-in NF-e service and tax authority (docs/nfe.md): one pass takes the invoices
// awaiting authorisation (status 6) to 2, 7 or 8 and answers the finalised number voidings,
// writing the statuses, events, protocols and XML files back. No network; the same rows and
// clock always give the same bytes.

#include <QDate>
#include <QDateTime>
#include <QString>
#include "platform/connection/Value.h"

namespace vx::server {

class ServerCore;

struct NFe_Resultado_Passo {
    int autorizadas = 0;
    int rejeitadas = 0;
    int denegadas = 0;
    int em_contingencia = 0;
    int inutilizacoes_homologadas = 0;
    int inutilizacoes_rejeitadas = 0;
    int cartas_correcao = 0; // correction letters registered
};

// One pass at the clock given (the server's timer and "--processar-nfe" pass the local time).
NFe_Resultado_Passo Processar_NFe(ServerCore &core, const QDateTime &agora);

// The mod-11 check digit of an access key's first 43 digits (weights 2 to 9 from the right;
// a remainder of 0 or 1 gives 0).
int NFe_Digito_Verificador(const QString &digitos43);

// The numeric code cNF of a key: 8 digits from the series and number, never the number itself.
QString NFe_Codigo_Numerico(qint64 serie, qint64 numero);

// The 44-digit access key.
QString NFe_Chave_Acesso(int cUF, const QDate &emissao, const QString &cnpj, qint64 serie, qint64 numero, int tipoEmissao);

// ---- For the event writers of other files (docs/nfe.md, events)
class CommandContext;
// The enveloped Signature of a part written in canonical form that starts with `<nome `,
// referenced by its Id, with the installation's certificate.
QString NFe_Assinatura_Parte(CommandContext &ctx, const QString &parte, const QString &nome, const QString &id);
// Made at the first use, outside any transaction.
void NFe_Preparar_Certificado(CommandContext &ctx);
QString NFe_Escapar_Texto(const QString &texto);
QString NFe_Data_Hora_Layout(const QDateTime &quando);
QDateTime NFe_Data_Hora(const Value &valor);
// Writes <pasta>/<subpasta>/<nome> through a temporary file; throws when it cannot.
void NFe_Gravar_Arquivo(const QString &pasta, const QString &subpasta, const QString &nome, const QString &xml);
void NFe_Registrar_Evento(CommandContext &ctx, qint64 serie, qint64 numero, const QString &tipo, const QString &protocolo,
                          const QDateTime &quando, const QString &descricao);

// Cancellation (Cancelamento_Nota_Fiscal.cpp): a pass answers the requests in status 10; a
// cancelled invoice's titles are cancelled and its stock returns.
void NFe_Processar_Cancelamentos(CommandContext &ctx, const QDateTime &agora);
void NFe_Efetivar_Cancelamento(CommandContext &ctx, qint64 serie, qint64 numero, const QDateTime &agora);

} // namespace vx::server
