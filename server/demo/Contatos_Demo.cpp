// Demo sales contacts, dated from the day the demo is made: the representatives' working list
// (open, with an open quotation, a call-back due today that the demo user recorded, so the
// pending-work button "Retornar Contato" shows) and the closed ones, made today and last week
// for the contact analysis.

#include "server/core/CommandContext.h"
#include "server/core/Database.h"

#include <QDateTime>

namespace vx::server {

void createDemo_Contatos_Demo(Database &db)
{
    const QDate hoje = QDate::currentDate();
    auto em = [&](int dias, int hora, int minuto = 0) { return dateTimeValue(QDateTime(hoje.addDays(dias), QTime(hora, minuto))); };
    struct Contato {
        qint64 id;
        qint64 representante;
        qint64 terceiro; // 0: typed by hand
        const char *razao, *municipio, *estado, *telefone, *pessoa, *descricao;
        Value inclusao;
        qint64 status;
        Value retorno;
    };
    const Contato contatos[] = {
        {11901, 1, 0, "Serralheria Horizonte", "Diadema", "SP", "(11)40561122", "Márcio",
         "Procura chapas finas para portões; pediu tabela de preços por e-mail.", em(0, 9, 15), 1, Value()},
        {11902, 1, 1, "", "", "", "", "Rogério", "Cotação de chapa 1,50 x 1200 para o próximo mês.", em(-6, 10, 0), 2, Value()},
        {11903, 1, 5, "", "", "", "", "João", "Pediu retorno depois do fechamento do orçamento da obra.", em(-7, 14, 30), 3,
         Value(dateTimeValue(QDateTime(hoje, QTime(0, 0))))},
        {11904, 2, 6, "", "", "", "", "Luciana", "Sem demanda neste trimestre.", em(-5, 11, 0), 4, Value()},
        {11905, 1, 0, "Metalúrgica Gama", "Mauá", "SP", "(11)45449900", "Sérgio", "Cotou bobina zincada; preferiu outro fornecedor.",
         em(-8, 16, 0), 4, Value()},
        {11906, 2, 2, "", "", "", "", "Fábio", "Visita técnica agendada pela filial de Campinas.", em(0, 8, 40), 1, Value()},
    };
    for (const Contato &c : contatos) {
        auto texto = [](const char *t) { return *t ? Value(QString::fromUtf8(t)) : Value(); };
        db.execute(QStringLiteral("INSERT INTO VD_Contato (ID_Contato, ID_Empresa, ID_Representante, ID_Terceiro, Razao_Social_do_Cliente,"
                                  " Municipio_do_Cliente, Estado_do_Cliente, Telefone_do_Cliente, Contato_no_Cliente,"
                                  " Descricao_Geral_do_Contato, Data_Inclusao, ID_Resp_Inclusao, ID_Status_Contato, Data_Para_Futuro_Retorno)"
                                  " VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?)"),
                   {Value(c.id), Value(c.representante), c.terceiro > 0 ? Value(c.terceiro) : Value(), texto(c.razao), texto(c.municipio),
                    texto(c.estado), texto(c.telefone), texto(c.pessoa), texto(c.descricao), c.inclusao, Value(c.status), c.retorno});
    }
}

} // namespace vx::server
