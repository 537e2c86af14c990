#pragma once
// The debit note of one customer: the issuing company's header (its own third-party record,
// the billing address first), the declaration that the listed titles were paid without their
// interest and costs, the titles with their balances and the totals (red above zero), and the
// fixed text of the finance parameters; written as an OpenDocument text for the user's word
// processor. The amounts are the stored balances, summed as decimals.

#include "platform/files/OdtDocument.h"
#include "platform/format/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

struct Escolhas_de_Titulos;

// The company row, in the order its select reads it.
struct Empresa_Nota_de_Debito {
    QString Razao_Social_Empresa, Endereco, Numero, Bairro, Municipio, CEP, CNPJ_CPF, Inscricao_Estadual, DDD_Telefone, Telefone, DDD_Fax,
        Telefone_Fax, EMail, Texto_Fixo_Nota_de_Debito;
};

struct Titulo_Nota_de_Debito {
    QString Numero_Titulo;
    QDate Data_Emissao, Data_Vencimento, Data_Pagamento; // an invalid payment date prints empty
    vx::Decimal Titulo_Valor, Titulo_Saldo, Juros_Saldo, Multa_Saldo;
};

struct Nota_de_Debito {
    Empresa_Nota_de_Debito Empresa;
    QString Terceiro;      // the trade name of the first title's customer
    QString CNPJ_CPF;      // the listed third party's, as stored
    QByteArray Logo;       // JPEG
    double Logo_Largura = 0, Logo_Altura = 0; // points
    std::vector<Titulo_Nota_de_Debito> Titulos;
};

// The titles select of the choices with the latest payment date of each title (movement types
// 4, 5, 6 and 7 with principal paid), sorted by the ordering (none for the third party's).
QString Sentenca_Nota_de_Debito(const Escolhas_de_Titulos &Escolhas);
// The company row of that third party (the current company's own record).
QString Sentenca_Empresa_Nota_de_Debito(int ID_Terceiro);
Empresa_Nota_de_Debito Empresa_da_Linha(const QStringList &Linha);

// The three totals of balance, interest and fine.
struct Totais_Nota_de_Debito {
    vx::Decimal Saldo, Juros, Multa;
    vx::Decimal Total() const { return Saldo + Juros + Multa; }
};
Totais_Nota_de_Debito Totalizar(const std::vector<Titulo_Nota_de_Debito> &Titulos);

vx::OdtDocument Documento_Nota_de_Debito(const Nota_de_Debito &Nota);
