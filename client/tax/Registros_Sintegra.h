#pragma once
// The records of the Sintegra file (the fixed-width layout of Convênio ICMS 57/95, 126
// characters a line): the current document derived from a book row, the value formats, which
// records a row yields and the writers of records 10, 11, 50, 51, 54, 70, 74, 75 and 90. Each
// writer appends its lines to the list of its record type; the run joins the lists in the
// layout's order. A value that does not fit its field stops the file (Erro_Registro_Sintegra)
// instead of shifting the rest of the line.

#include "platform/files/FixedWidthLine.h"
#include "platform/format/Decimal.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

// "Valor … não cabe no campo … do Registro …. Arquivo não gerado."
class Erro_Registro_Sintegra : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A row of the run's book selection: the merchandise book with the company and third party.
struct Linha_Livro_Sintegra {
    QString Serie_Documento;
    qint64 Numero_Documento = 0;
    QString Tipo_de_Documento; // "E" or "S"
    QString CFOP_NF;           // "5.101"
    QDate Data_de_Entrada_ou_Saida;
    vx::Decimal Aliquota_ICMS, Valor_Total_NF, ICMS_Base, ICMS_Valor, ICMS_Isento, ICMS_Outros;
    vx::Decimal IPI_Base, IPI_Valor, IPI_Isento, IPI_Outros;
    QString NF_Serie;
    qint64 NF_Numero = 0;
    int ID_Status_Mercadoria = 1;
    qint64 ID_Terceiro = 0;
    qint64 ID_Entrada_Saida = 0;
    vx::Decimal Alternativo_ICMS_Base, Alternativo_ICMS_Valor, Alternativo_IPI_Base, Alternativo_IPI_Valor;
    QString CNPJ_Empresa, Inscricao_Estadual_Empresa, Razao_Social_Empresa, Endereco_Empresa, Numero_Empresa,
        Complemento_Empresa, Bairro_Empresa, CEP_Empresa, Nome_Municipio, Sigla_Estado;
    // Fourteen zeros for a third party outside Brazil (the selection writes them).
    QString CNPJ_CPF_Terceiro, Inscricao_Estadual_Terceiro, Sigla_Estado_Terceiro;
};

// An item of the row's source document (invoice or receipt item), in the selection's order.
struct Item_Documento_Sintegra {
    vx::Decimal Quantidade_do_Item, Valor_do_Item;
    vx::Decimal ICMS_Valor_do_Item, ICMS_Base_do_Item, ICMS_Isento_do_Item, ICMS_Outros_do_Item, ICMS_Aliquota_do_Item;
    vx::Decimal IPI_Valor_do_Item, IPI_Base_do_Item, IPI_Aliquota_do_Item, IPI_Isentos_do_Item, IPI_Outros_do_Item;
    QString Descricao_do_Item;
    QString Codigo_Unidade = QStringLiteral("TON");
    QString Classificacao_Fiscal_do_Item = QStringLiteral("00000000");
};

// A stock row of the inventory date.
struct Linha_Inventario_Sintegra {
    QDate Data_Inventario;
    QString Numero_do_Lote;
    vx::Decimal Quantidade, Valor_do_Produto;
    QString CNPJ_CPF_Proprietario, Inscricao_Estadual_Proprietario, Sigla_Estado_Proprietario;
    QString Classificacao_Fiscal_do_Item = QStringLiteral("00000000");
    QString Descricao_Lote, Codigo_Unidade;
    qint64 Proprietario_Lote = 0, ID_Terceiro_Atual = 0;
    QString CNPJ_CPF_Possuidor, Inscricao_Estadual_Possuidor, Sigla_Estado_Possuidor;
};

// What the window's controls give the file.
struct Dados_Arquivo_Sintegra {
    QDate Data_Inicial, Data_Final;
    int Tipo_Arquivo_Magnetico = 1; // 1, 2, 3 or 5
    bool Operacoes_Interestaduais = false;
    QString Responsavel, Telefone_Contato;
};

struct Frete_Seguro_Sintegra {
    vx::Decimal Frete, Seguro;
};

// Which records a book row yields.
struct Registros_da_Linha_Sintegra {
    bool R50 = false, R51 = false, R54 = false, R70 = false, R75 = false;
    bool operator==(const Registros_da_Linha_Sintegra &) const = default;
};

class Registros_Sintegra {
public:
    // Reads the document's freight and insurance; by default the generic row select of SLF.
    using Leitor_Frete_Seguro = std::function<Frete_Seguro_Sintegra(const Linha_Livro_Sintegra &)>;

    explicit Registros_Sintegra(Dados_Arquivo_Sintegra Dados, Leitor_Frete_Seguro Leitor = Ler_Frete_Seguro);

    // ---- value formats ----
    static QString Formatar_Data_AAAAMMDD(const QDate &Data);
    // Absolute value, two implied decimals, zeros before up to Tamanho (never cut).
    static QString Formatar_Valor(const vx::Decimal &Valor, int Tamanho);
    // Absolute value, three implied decimals, zeros before up to Tamanho (never cut).
    static QString Formatar_Quantidade(const vx::Decimal &Valor, int Tamanho = 11);
    // Two whole and two decimal digits; the book rate of record 50 is written the same way.
    static QString Formatar_Aliquota(const vx::Decimal &Valor);
    static QString Formatar_Aliquota_Registro_50(const vx::Decimal &Valor) { return Formatar_Aliquota(Valor); }
    // The item amount of record 54: twelve digits, two implied.
    static QString Formatar_Valor_Item(const vx::Decimal &Valor) { return Formatar_Valor(Valor, 12); }
    static QString Formatar_Serie_NF(const QString &Serie);
    static QString Formatar_Numero_NF(qint64 Numero); // the last six digits, zeros before
    static QString Retornar_Modelo_CFOP(const QString &CFOP);
    // Number (zero-filled to six), document (to six, a longer stays whole), item (to two); cut to 14.
    static QString Codigo_Produto(const QString &Numero, qint64 Numero_Documento, int Item);
    static Frete_Seguro_Sintegra Ler_Frete_Seguro(const Linha_Livro_Sintegra &Linha);

    // ---- the current document ----
    void Carregar_Dados_Documento(const Linha_Livro_Sintegra &Linha);
    Registros_da_Linha_Sintegra Registros_da_Linha() const;
    // The extended mode's values, after the row's amounts are formatted: an inactive row goes
    // out under x.901 with its whole value exempt; any other takes each alternative ICMS/IPI
    // base or value that is above zero.
    void Aplicar_Valores_Alternativos();
    // An item of an inactive exit in the extended mode: no tax, its value exempt.
    static Item_Documento_Sintegra Item_Isento(Item_Documento_Sintegra Item);
    // The CFOP the returned goods are declared under: x.902 after a processing row (x.124),
    // x.925 after x.125; empty otherwise, and such a row writes no return line (the document's
    // returns are summed over the whole document, so its other rows see them too, and a blank
    // CFOP would make the line invalid).
    QString CFOP_Retorno() const;

    // ---- the writers ----
    void Gerar_Registro_10(const Linha_Livro_Sintegra &Primeira);
    void Gerar_Registro_11(const Linha_Livro_Sintegra &Primeira);
    void Gerar_Registro_50();
    void Gerar_Registro_51();
    // Items, the goods-return line when Valor_Retorno > 0 and the row has a return CFOP, then
    // freight and insurance once per document.
    void Gerar_Registro_54(const QList<Item_Documento_Sintegra> &Itens, const vx::Decimal &Valor_Retorno);
    void Gerar_Registro_70(const QList<Item_Documento_Sintegra> &Itens);
    void Gerar_Registro_75(const QList<Item_Documento_Sintegra> &Itens, const vx::Decimal &Valor_Retorno);
    // Records 74, each followed by its 75; CNPJ_Empresa is the current company's as stored.
    void Gerar_Registros_Inventario(const QList<Linha_Inventario_Sintegra> &Linhas, const QString &CNPJ_Empresa);
    void Gerar_Registro_90(const Linha_Livro_Sintegra &Primeira);

    // The lines of a record type ("50") and their count; every line of the file in the layout's order.
    const QStringList Linhas(const QString &Tipo) const { return Linhas_.value(Tipo); }
    int Totalizador(const QString &Tipo) const { return int(Linhas_.value(Tipo).size()); }
    int Totalizador_Geral() const;
    QStringList Arquivo() const;

    // The current document's derived fields.
    QString CFOP, Prefixo_CFOP, Sufixo_CFOP, CNPJ_CPF_Terceiro, Inscricao_Estadual_Terceiro, UF_Terceiro,
        Emitente_Nota_Fiscal, NF_Serie, Nota_Fiscal, Situacao_Mercadoria, Modelo_CFOP;
    QString Valor_Contabil_Formatado, ICMS_Base_Formatado, ICMS_Valor_Formatado, ICMS_Isento_Formatado,
        ICMS_Outros_Formatado, IPI_Base_Formatado, IPI_Valor_Formatado, IPI_Isento_Formatado, IPI_Outros_Formatado,
        ICMS_Aliquota_Formatado;

private:
    // The row's CFOP ("5.101") and what is read from it: first digit, last three, document model.
    void Definir_CFOP(const QString &Novo);
    // Builds one line of the type; a field that does not fit becomes Erro_Registro_Sintegra.
    void Gravar(const QString &Tipo, const std::function<void(vx::FixedWidthLine &)> &Montar);
    // Positions 3-40 of records 50, 51 and 70: third party, date and state.
    void Inicio_Documento(vx::FixedWidthLine &L, const QString &UF) const;
    void Linha_54(vx::FixedWidthLine &L, const QString &CFOP_Linha, const QString &CST, const QString &Numero_Item,
                  const QString &Codigo, const QString &Quantidade, const QString &Valor, const QString &Despesa,
                  const QString &Base, const QString &IPI, const QString &Aliquota) const;
    static void Linha_75(vx::FixedWidthLine &L, const QDate &Data, const QString &Codigo, const QString &NCM,
                         const QString &Descricao, const QString &Unidade, const QString &IPI, const QString &ICMS);

    Dados_Arquivo_Sintegra Dados_;
    Leitor_Frete_Seguro Leitor_;
    Linha_Livro_Sintegra Atual_;
    QMap<QString, QStringList> Linhas_;
    QSet<QString> Documentos_com_Frete_;
    bool Inventario_ = false;
};
