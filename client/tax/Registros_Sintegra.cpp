/*
 * Builds the fixed-width records of a Sintegra file from tax book rows, document items and
 * inventory rows. Carregar_Dados_Documento turns one book row into formatted fields kept in the
 * object, and the writers of records 50, 51, 54, 70 and 75 read them, so it has to run first for
 * each row. Aplicar_Valores_Alternativos, when wanted, goes between the two. Every writer passes
 * through Gravar, which stores the finished line under its record type. Gerar_Registro_90 counts
 * the stored lines and so comes last, and Arquivo joins them in a fixed order of types.
 */
#include "client/tax/Registros_Sintegra.h"

#include "client/shell/Documentos.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "platform/format/SqlValue.h"

#include <utility>

namespace {

// The field widths of each record add up to this length, so widening one field means narrowing
// another. Record 11, for instance, is 2 + 34 + 5 + 22 + 15 + 8 + 28 + 12 = 126.
constexpr int kTamanho_Linha = 126;

// The decimal point is implied and the sign is dropped: 1234.5 with 2 decimals in 13 places goes
// "1234.50", "123450", "0000000123450". Padding never cuts, so an amount too large comes back
// longer than Tamanho instead of losing digits.
QString Digitos(const vx::Decimal &Valor, int Decimais, int Tamanho)
{
    return Valor.abs().rescaled(Decimais).toString(Decimais).remove(QLatin1Char('.')).rightJustified(Tamanho, QLatin1Char('0'));
}

// Turns "1.352" into "1352" to fit the four-character field. Only the writers call it; the tests
// on the code need the point.
QString Sem_Ponto(const QString &CFOP)
{
    return QString(CFOP).remove(QLatin1Char('.'));
}

QString Zeros(int n)
{
    return QString(n, QLatin1Char('0'));
}

} // namespace

Registros_Sintegra::Registros_Sintegra(Dados_Arquivo_Sintegra Dados, Leitor_Frete_Seguro Leitor)
    : Dados_(std::move(Dados)), Leitor_(std::move(Leitor))
{
}

// ---- value formats ----

QString Registros_Sintegra::Formatar_Data_AAAAMMDD(const QDate &Data)
{
    // Day zero of the Delphi date type is 30/12/1899, so a date stored as zero is treated like an
    // invalid one and printed as eight zeros.
    if (!Data.isValid() || Data == QDate(1899, 12, 30))
        return Zeros(8);
    return Data.toString(QStringLiteral("yyyyMMdd"));
}

QString Registros_Sintegra::Formatar_Valor(const vx::Decimal &Valor, int Tamanho)
{
    return Digitos(Valor, 2, Tamanho);
}

// Quantities carry three decimals where amounts carry two: 2.5 in 13 places is "0000000002500".
QString Registros_Sintegra::Formatar_Quantidade(const vx::Decimal &Valor, int Tamanho)
{
    return Digitos(Valor, 3, Tamanho);
}

QString Registros_Sintegra::Formatar_Aliquota(const vx::Decimal &Valor)
{
    // Two decimals in four digits: 18 gives "1800" and 7 gives "0700".
    return Digitos(Valor, 2, 4);
}

QString Registros_Sintegra::Formatar_Serie_NF(const QString &Serie)
{
    if (Serie == QLatin1String("UN"))
        return QStringLiteral("U");
    // A missing series becomes three blanks, the full width of the field, and "000" counts as
    // missing.
    if (Serie.isEmpty() || Serie == QLatin1String("000") || Serie.trimmed().isEmpty())
        return QStringLiteral("   ");
    return Serie;
}

QString Registros_Sintegra::Formatar_Numero_NF(qint64 Numero)
{
    // Only the last six digits are kept: 1234567 gives "234567", and 42 gives "000042".
    return QString::number(Numero).right(6).rightJustified(6, QLatin1Char('0'));
}

QString Registros_Sintegra::Retornar_Modelo_CFOP(const QString &CFOP)
{
    // The comparison is with the dotted form, so the code must arrive before Sem_Ponto is applied.
    // Any other code, 5.352 included, gives "01".
    return CFOP == QLatin1String("1.352") || CFOP == QLatin1String("2.352") ? QStringLiteral("08") : QStringLiteral("01");
}

QString Registros_Sintegra::Codigo_Produto(const QString &Numero, qint64 Numero_Documento, int Item)
{
    // Six digits of invoice, six of document and two of item make the 14 of the field: "000123",
    // 45 and 3 give "00012300004503". Records 54 and 75 must pass the same arguments, since this
    // code is what ties a product line to its description.
    return (Numero.rightJustified(6, QLatin1Char('0')) + QString::number(Numero_Documento).rightJustified(6, QLatin1Char('0'))
            + QString::number(Item).rightJustified(2, QLatin1Char('0')))
        .left(14);
}

Frete_Seguro_Sintegra Registros_Sintegra::Ler_Frete_Seguro(const Linha_Livro_Sintegra &Linha)
{
    QString Sentenca;
    // An entry is looked up in the receipts by its document number alone; any other row is an
    // invoice and needs its series too.
    if (Linha.Tipo_de_Documento == QLatin1String("E")) {
        Sentenca = QStringLiteral("Select Valor_Frete_Receb, Valor_Seguro_Receb From CO_Recebimento Where ID_Recebimento = %1")
                       .arg(vx::sqlNumber(Linha.Numero_Documento));
    } else {
        // The book keeps the invoice's series key as text: one that is not a number names no invoice.
        bool Numero = false;
        const qint64 Serie = Linha.Serie_Documento.trimmed().toLongLong(&Numero);
        if (!Numero)
            return {};
        Sentenca = QStringLiteral("Select Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat From FA_Nota_Fiscal"
                                  " Where ID_Serie = %1 And ID_Nota_Fiscal = %2")
                       .arg(vx::sqlNumber(Serie), vx::sqlNumber(Linha.Numero_Documento));
    }
    // Both selects return freight first and insurance second, and the positions below rely on that
    // order. An amount that cannot be read becomes zero, which Gerar_Registro_54 does not write.
    const Vetor_Dinamico_Padrao Valores = Select_Generico_Linha_SLF(Sentenca);
    Frete_Seguro_Sintegra Resultado;
    Resultado.Frete = vx::replyDecimal(Valores.value(0)).value_or(vx::Decimal());
    Resultado.Seguro = vx::replyDecimal(Valores.value(1)).value_or(vx::Decimal());
    return Resultado;
}

// ---- the current document ----

void Registros_Sintegra::Definir_CFOP(const QString &Novo)
{
    // These four fields must change together, so a new CFOP is set only through here. "1.352"
    // gives prefix "1", suffix "352" and model "08"; the suffix is taken from the third character
    // and depends on the point being there.
    CFOP = Novo;
    Prefixo_CFOP = CFOP.left(1);
    Sufixo_CFOP = CFOP.mid(2, 3);
    Modelo_CFOP = Retornar_Modelo_CFOP(CFOP);
}

void Registros_Sintegra::Carregar_Dados_Documento(const Linha_Livro_Sintegra &Linha)
{
    // The row itself is kept because later steps still need its status, dates, document number and
    // alternative amounts.
    Atual_ = Linha;
    // The CFOP is split before the fields below, because the state registration and the state both
    // test its prefix.
    Definir_CFOP(Linha.CFOP_NF);
    CNPJ_CPF_Terceiro = Remover_Pontuacao(Linha.CNPJ_CPF_Terceiro);
    // An 11-digit CPF is brought to the 14 places of a CNPJ with three leading zeros. The length
    // is tested after the punctuation is removed, as a punctuated CPF is already 14 characters
    // long.
    if (CNPJ_CPF_Terceiro.size() == 11)
        CNPJ_CPF_Terceiro.prepend(QStringLiteral("000"));
    Inscricao_Estadual_Terceiro = Formatar_Campo_Tamanho_Fixo(Remover_Pontuacao(Linha.Inscricao_Estadual_Terceiro), QStringLiteral("X"), 14);
    // Foreign documents, prefix 3, and third parties without a registration get "ISENTO" and eight
    // blanks, which fills the 14 places exactly.
    if (Inscricao_Estadual_Terceiro.trimmed().isEmpty() || Prefixo_CFOP == QLatin1String("3"))
        Inscricao_Estadual_Terceiro = QStringLiteral("ISENTO").leftJustified(14, QLatin1Char(' '));
    UF_Terceiro = Prefixo_CFOP == QLatin1String("3") ? QStringLiteral("EX") : Linha.Sigla_Estado_Terceiro;
    // A row that is neither an entry nor an exit keeps the previous issuer.
    if (Linha.Tipo_de_Documento == QLatin1String("E"))
        Emitente_Nota_Fiscal = QStringLiteral("T");
    else if (Linha.Tipo_de_Documento == QLatin1String("S"))
        Emitente_Nota_Fiscal = QStringLiteral("P");
    NF_Serie = Formatar_Serie_NF(Linha.NF_Serie);
    Nota_Fiscal = Formatar_Numero_NF(Linha.NF_Numero);
    // "S" is also tested by Registros_da_Linha, where it keeps the document out of records 54 and
    // 75.
    Situacao_Mercadoria = Linha.ID_Status_Mercadoria == 3 ? QStringLiteral("S") : QStringLiteral("N");
    // The totals are formatted once at 13 places for records 50 and 51. Records 54 and 70 format
    // the item amounts themselves, at their own widths.
    Valor_Contabil_Formatado = Formatar_Valor(Linha.Valor_Total_NF, 13);
    ICMS_Base_Formatado = Formatar_Valor(Linha.ICMS_Base, 13);
    ICMS_Valor_Formatado = Formatar_Valor(Linha.ICMS_Valor, 13);
    ICMS_Isento_Formatado = Formatar_Valor(Linha.ICMS_Isento, 13);
    ICMS_Outros_Formatado = Formatar_Valor(Linha.ICMS_Outros, 13);
    IPI_Base_Formatado = Formatar_Valor(Linha.IPI_Base, 13);
    IPI_Valor_Formatado = Formatar_Valor(Linha.IPI_Valor, 13);
    IPI_Isento_Formatado = Formatar_Valor(Linha.IPI_Isento, 13);
    IPI_Outros_Formatado = Formatar_Valor(Linha.IPI_Outros, 13);
    ICMS_Aliquota_Formatado = Formatar_Aliquota_Registro_50(Linha.Aliquota_ICMS);
}

// Decides from the current CFOP, so the answer can change once Aplicar_Valores_Alternativos has
// run: an entry with status 2 and 1.352 moves from record 70 to 50, 51, 54 and 75, because its
// code is then 1.901.
Registros_da_Linha_Sintegra Registros_Sintegra::Registros_da_Linha() const
{
    Registros_da_Linha_Sintegra R;
    // Suffix 352 goes to record 70 alone, and the other writers skip the row.
    if (Sufixo_CFOP == QLatin1String("352")) {
        R.R70 = true;
        return R;
    }
    R.R50 = R.R51 = true;
    // An exit whose CFOP starts with 1, 2 or 3 carries an entry code. The empty prefix is excluded
    // apart, because contains() is true for an empty string.
    const bool Saida_de_Entrada = Atual_.Tipo_de_Documento == QLatin1String("S") && QStringLiteral("123").contains(Prefixo_CFOP)
                                  && !Prefixo_CFOP.isEmpty();
    // Such rows stop at the totals of records 50 and 51 and have no product lines: 2.302 is one
    // example.
    if (Sufixo_CFOP == QLatin1String("302") || Situacao_Mercadoria == QLatin1String("S") || Saida_de_Entrada)
        return R;
    R.R54 = R.R75 = true;
    return R;
}

void Registros_Sintegra::Aplicar_Valores_Alternativos()
{
    // With status 2 the whole book value moves to the exempt columns of both taxes: a row of
    // 100.00 shows "0000000010000" as exempt and zero as base, tax and others. It copies
    // Valor_Contabil_Formatado, so the row must be loaded already.
    if (Atual_.ID_Status_Mercadoria == 2) {
        // Keeps the first digit, so 5.124 becomes 5.901. The suffix changes as well, and
        // CFOP_Retorno then finds no return code for this row.
        Definir_CFOP(Prefixo_CFOP + QStringLiteral(".901"));
        ICMS_Base_Formatado = ICMS_Valor_Formatado = ICMS_Outros_Formatado = Formatar_Valor(vx::Decimal(), 13);
        ICMS_Isento_Formatado = Valor_Contabil_Formatado;
        ICMS_Aliquota_Formatado = QStringLiteral("0000");
        IPI_Base_Formatado = IPI_Valor_Formatado = IPI_Outros_Formatado = Formatar_Valor(vx::Decimal(), 13);
        IPI_Isento_Formatado = Valor_Contabil_Formatado;
        return;
    }
    // Each pair holds a reference to the formatted field, so the loop writes straight into the
    // object. An alternative of zero leaves the book amount standing, and the exempt, other and
    // rate fields are not touched.
    const std::pair<const vx::Decimal &, QString &> Alternativos[] = {{Atual_.Alternativo_ICMS_Base, ICMS_Base_Formatado},
                                                                       {Atual_.Alternativo_ICMS_Valor, ICMS_Valor_Formatado},
                                                                       {Atual_.Alternativo_IPI_Base, IPI_Base_Formatado},
                                                                       {Atual_.Alternativo_IPI_Valor, IPI_Valor_Formatado}};
    for (const auto &[Valor, Formatado] : Alternativos)
        if (Valor > vx::Decimal())
            Formatado = Formatar_Valor(Valor, 13);
}

// The item counterpart of the status 2 case above. It works on its own copy, so the caller's item
// is unchanged: an item of 250.00 comes back with 250.00 exempt in both taxes and its bases,
// taxes, others and rates at zero.
Item_Documento_Sintegra Registros_Sintegra::Item_Isento(Item_Documento_Sintegra Item)
{
    Item.ICMS_Valor_do_Item = Item.ICMS_Base_do_Item = Item.ICMS_Outros_do_Item = Item.ICMS_Aliquota_do_Item = vx::Decimal();
    Item.IPI_Valor_do_Item = Item.IPI_Base_do_Item = Item.IPI_Outros_do_Item = Item.IPI_Aliquota_do_Item = vx::Decimal();
    Item.ICMS_Isento_do_Item = Item.IPI_Isentos_do_Item = Item.Valor_do_Item;
    return Item;
}

// The code for the returned goods keeps the first digit of the document: 5.124 gives 5.902 and
// 5.125 gives 5.925. An empty result means that no return line is written.
QString Registros_Sintegra::CFOP_Retorno() const
{
    if (Sufixo_CFOP == QLatin1String("124"))
        return Prefixo_CFOP + QStringLiteral(".902");
    if (Sufixo_CFOP == QLatin1String("125"))
        return Prefixo_CFOP + QStringLiteral(".925");
    return {};
}

// ---- the writers ----

void Registros_Sintegra::Gravar(const QString &Tipo, const std::function<void(vx::FixedWidthLine &)> &Montar)
{
    // The line is stored only after all its fields were accepted, so a failure leaves no partial
    // line behind. Lines stored earlier stay in Linhas_.
    try {
        vx::FixedWidthLine L;
        L.exact(QStringLiteral("Tipo"), Tipo);
        Montar(L);
        Linhas_[Tipo].append(L.finish(kTamanho_Linha));
    } catch (const vx::FixedWidthError &e) {
        // The field error is turned into a message that names the value, the field and the record,
        // so the user can find the data to correct.
        throw Erro_Registro_Sintegra(QStringLiteral("Valor %1 não cabe no campo %2 do Registro %3. Arquivo não gerado.")
                                         .arg(e.value().trimmed(), e.field(), Tipo)
                                         .toStdString());
    }
}

void Registros_Sintegra::Gerar_Registro_10(const Linha_Livro_Sintegra &Primeira)
{
    // The company's data are repeated in the book rows, so the first one is enough. Gravar runs
    // the lambda before it returns, which is why it can capture by reference here and in the other
    // writers.
    Gravar(QStringLiteral("10"), [&](vx::FixedWidthLine &L) {
        // CNPJs go in as stored: an alphanumeric CNPJ keeps its letters.
        L.exact(QStringLiteral("CNPJ"), Remover_Pontuacao(Primeira.CNPJ_Empresa), 14)
            .text(QStringLiteral("Inscrição Estadual"), Remover_Pontuacao(Primeira.Inscricao_Estadual_Empresa), 14)
            .text(QStringLiteral("Nome do Contribuinte"), Remover_Pontuacao(Primeira.Razao_Social_Empresa), 35)
            .text(QStringLiteral("Município"), Primeira.Nome_Municipio, 30)
            .exact(QStringLiteral("UF"), Primeira.Sigla_Estado, 2)
            .exact(QStringLiteral("Fax"), Zeros(10))
            .exact(QStringLiteral("Data Inicial"), Formatar_Data_AAAAMMDD(Dados_.Data_Inicial))
            .exact(QStringLiteral("Data Final"), Formatar_Data_AAAAMMDD(Dados_.Data_Final))
            .exact(QStringLiteral("Código da Estrutura"), QStringLiteral("3"))
            // 2: interstate operations with or without tax substitution; 3: all operations.
            .exact(QStringLiteral("Natureza das Operações"), Dados_.Operacoes_Interestaduais ? QStringLiteral("2") : QStringLiteral("3"))
            .exact(QStringLiteral("Finalidade"), QString::number(Dados_.Tipo_Arquivo_Magnetico), 1);
    });
}

void Registros_Sintegra::Gerar_Registro_11(const Linha_Livro_Sintegra &Primeira)
{
    Gravar(QStringLiteral("11"), [&](vx::FixedWidthLine &L) {
        L.text(QStringLiteral("Logradouro"), Remover_Pontuacao(Primeira.Endereco_Empresa), 34)
            .zeros(QStringLiteral("Número"), Remover_Pontuacao(Primeira.Numero_Empresa), 5)
            .text(QStringLiteral("Complemento"), Remover_Pontuacao(Primeira.Complemento_Empresa), 22)
            .text(QStringLiteral("Bairro"), Remover_Pontuacao(Primeira.Bairro_Empresa), 15)
            .text(QStringLiteral("CEP"), Remover_Pontuacao(Primeira.CEP_Empresa), 8)
            .text(QStringLiteral("Nome do Contato"), Remover_Pontuacao(Dados_.Responsavel), 28)
            .zeros(QStringLiteral("Telefone"), Remover_Pontuacao(Dados_.Telefone_Contato), 12);
    });
}

// The first 40 places of records 50, 51 and 70 are the same: type 2, CNPJ 14, registration 14,
// date 8 and state 2. The state is a parameter because record 70 does not use UF_Terceiro.
void Registros_Sintegra::Inicio_Documento(vx::FixedWidthLine &L, const QString &UF) const
{
    L.text(QStringLiteral("CNPJ"), CNPJ_CPF_Terceiro, 14)
        .exact(QStringLiteral("Inscrição Estadual"), Inscricao_Estadual_Terceiro, 14)
        .exact(QStringLiteral("Data"), Formatar_Data_AAAAMMDD(Atual_.Data_de_Entrada_ou_Saida))
        .exact(QStringLiteral("UF"), UF, 2);
}

void Registros_Sintegra::Gerar_Registro_50()
{
    // Each document writer asks this for itself, so a caller can call them all for every row and
    // only the fitting records appear.
    if (!Registros_da_Linha().R50)
        return;
    Gravar(QStringLiteral("50"), [&](vx::FixedWidthLine &L) {
        Inicio_Documento(L, UF_Terceiro);
        L.exact(QStringLiteral("Modelo"), Modelo_CFOP, 2)
            .text(QStringLiteral("Série"), NF_Serie, 3)
            .zeros(QStringLiteral("Número"), Nota_Fiscal, 6)
            .text(QStringLiteral("CFOP"), Sem_Ponto(CFOP), 4)
            .exact(QStringLiteral("Emitente"), Emitente_Nota_Fiscal, 1)
            .number(QStringLiteral("Valor Total"), Valor_Contabil_Formatado, 13)
            .number(QStringLiteral("Base de Cálculo do ICMS"), ICMS_Base_Formatado, 13)
            .number(QStringLiteral("Valor do ICMS"), ICMS_Valor_Formatado, 13)
            .number(QStringLiteral("Isenta ou Não Tributada"), ICMS_Isento_Formatado, 13)
            .number(QStringLiteral("Outras"), ICMS_Outros_Formatado, 13)
            .number(QStringLiteral("Alíquota"), ICMS_Aliquota_Formatado, 4)
            .exact(QStringLiteral("Situação"), Situacao_Mercadoria, 1);
    });
}

void Registros_Sintegra::Gerar_Registro_51()
{
    if (!Registros_da_Linha().R51)
        return;
    // Takes the IPI amounts where record 50 takes those of the ICMS. It has no model, issuer, base
    // or rate, and the 20 blanks make up the length.
    Gravar(QStringLiteral("51"), [&](vx::FixedWidthLine &L) {
        Inicio_Documento(L, UF_Terceiro);
        L.text(QStringLiteral("Série"), NF_Serie, 3)
            .zeros(QStringLiteral("Número"), Nota_Fiscal, 6)
            .text(QStringLiteral("CFOP"), Sem_Ponto(CFOP), 4)
            .number(QStringLiteral("Valor Total"), Valor_Contabil_Formatado, 13)
            .number(QStringLiteral("Valor do IPI"), IPI_Valor_Formatado, 13)
            .number(QStringLiteral("Isenta ou Não Tributada"), IPI_Isento_Formatado, 13)
            .number(QStringLiteral("Outras"), IPI_Outros_Formatado, 13)
            .blanks(QStringLiteral("Brancos"), 20)
            .exact(QStringLiteral("Situação"), Situacao_Mercadoria, 1);
    });
}

// Shared by the item, return, freight and insurance lines. Amounts arrive already formatted, at
// the widths used here, and CFOP_Linha arrives with its point because the model is worked out
// again from it: a return line has a different code from its document.
void Registros_Sintegra::Linha_54(vx::FixedWidthLine &L, const QString &CFOP_Linha, const QString &CST, const QString &Numero_Item,
                                  const QString &Codigo, const QString &Quantidade, const QString &Valor, const QString &Despesa,
                                  const QString &Base, const QString &IPI, const QString &Aliquota) const
{
    L.text(QStringLiteral("CNPJ"), CNPJ_CPF_Terceiro, 14)
        .text(QStringLiteral("Modelo"), Retornar_Modelo_CFOP(CFOP_Linha), 2)
        .text(QStringLiteral("Série"), NF_Serie, 3)
        .zeros(QStringLiteral("Número"), Nota_Fiscal, 6)
        .text(QStringLiteral("CFOP"), Sem_Ponto(CFOP_Linha), 4)
        .text(QStringLiteral("CST"), CST, 3)
        .number(QStringLiteral("Número do Item"), Numero_Item, 3)
        .text(QStringLiteral("Código do Produto"), Codigo, 14)
        .number(QStringLiteral("Quantidade"), Quantidade, 11)
        .number(QStringLiteral("Valor do Produto"), Valor, 12)
        .number(QStringLiteral("Valor do Desconto / Despesa Acessória"), Despesa, 12)
        .number(QStringLiteral("Base de Cálculo do ICMS"), Base, 12)
        .number(QStringLiteral("Base de Cálculo do ICMS Substituição"), Zeros(12), 12)
        .number(QStringLiteral("Valor do IPI"), IPI, 12)
        .number(QStringLiteral("Alíquota do ICMS"), Aliquota, 4);
}

void Registros_Sintegra::Gerar_Registro_54(const QList<Item_Documento_Sintegra> &Itens, const vx::Decimal &Valor_Retorno)
{
    if (!Registros_da_Linha().R54)
        return;
    // The return, freight and insurance lines count one unit.
    const QString Uma = Formatar_Quantidade(vx::Decimal(1));
    // Declared outside the loop because the return line takes the next number: after three items
    // it is number 4.
    int Item = 0;
    for (const Item_Documento_Sintegra &I : Itens) {
        ++Item;
        Gravar(QStringLiteral("54"), [&](vx::FixedWidthLine &L) {
            Linha_54(L, CFOP, QStringLiteral("000"), QString::number(Item), Codigo_Produto(Nota_Fiscal, Atual_.Numero_Documento, Item),
                     Formatar_Quantidade(I.Quantidade_do_Item), Formatar_Valor_Item(I.Valor_do_Item), Zeros(12),
                     Formatar_Valor_Item(I.ICMS_Base_do_Item), Formatar_Valor_Item(I.IPI_Valor_do_Item),
                     Formatar_Aliquota(I.ICMS_Aliquota_do_Item));
        });
    }
    // The local name hides the method, hence the explicit this.
    const QString CFOP_Retorno = this->CFOP_Retorno();
    // A 5.124 document with 80.00 of returned goods gets one more line, under 5.902, with quantity
    // one, value 80.00 and no tax. Other codes write nothing here, whatever the value.
    if (Valor_Retorno > vx::Decimal() && !CFOP_Retorno.isEmpty()) {
        Gravar(QStringLiteral("54"), [&](vx::FixedWidthLine &L) {
            Linha_54(L, CFOP_Retorno, QStringLiteral("000"), QString::number(Item + 1),
                     Codigo_Produto(QString::number(Atual_.NF_Numero), Atual_.Numero_Documento, Item + 1), Uma,
                     Formatar_Valor_Item(Valor_Retorno), Zeros(12), Zeros(12), Zeros(12), QStringLiteral("0000"));
        });
    }
    // Freight and insurance belong to the document, not to each of its book rows.
    const QString Documento = QStringList{Atual_.Tipo_de_Documento, Atual_.Serie_Documento, QString::number(Atual_.Numero_Documento),
                                          QString::number(Atual_.ID_Terceiro)}
                                  .join(QLatin1Char('|'));
    // A document with several CFOPs has several book rows. The first of them to reach this point
    // writes the freight and insurance, and the rest leave here without calling Leitor_ again.
    if (Documentos_com_Frete_.contains(Documento))
        return;
    // Marked before the amounts are known, so a document with neither freight nor insurance is
    // also read only once.
    Documentos_com_Frete_.insert(Documento);
    const Frete_Seguro_Sintegra Valores = Leitor_(Atual_);
    // These lines use the fixed item numbers 991 for freight and 992 for insurance. The amount
    // goes in the expense column, with the product value at zero and the product code empty, so
    // record 75 needs no entry for them.
    for (const auto &Par : {std::pair{QStringLiteral("991"), Valores.Frete}, std::pair{QStringLiteral("992"), Valores.Seguro}}) {
        const QString &Numero = Par.first;
        const vx::Decimal &Valor = Par.second;
        if (Valor > vx::Decimal())
            Gravar(QStringLiteral("54"), [&](vx::FixedWidthLine &L) {
                Linha_54(L, CFOP, QString(), Numero, QString(), Uma, Zeros(12), Formatar_Valor_Item(Valor), Zeros(12), Zeros(12),
                         QStringLiteral("0000"));
            });
    }
}

void Registros_Sintegra::Gerar_Registro_70(const QList<Item_Documento_Sintegra> &Itens)
{
    if (!Registros_da_Linha().R70)
        return;
    // One line is written per item, each with the item's own amounts, so an empty list writes no
    // record 70.
    for (const Item_Documento_Sintegra &I : Itens)
        Gravar(QStringLiteral("70"), [&](vx::FixedWidthLine &L) {
            // The transport document keeps the third party's state, also for an import.
            Inicio_Documento(L, Atual_.Sigla_Estado_Terceiro);
            // The total has 13 places and the other amounts 14; the width given to Formatar_Valor
            // has to follow that of its field.
            L.text(QStringLiteral("Modelo"), Modelo_CFOP, 2)
                .text(QStringLiteral("Série e Subsérie"), NF_Serie, 3)
                .zeros(QStringLiteral("Número"), Nota_Fiscal, 6)
                .text(QStringLiteral("CFOP"), Sem_Ponto(CFOP), 4)
                .number(QStringLiteral("Valor Total"), Formatar_Valor(I.Valor_do_Item, 13), 13)
                .number(QStringLiteral("Base de Cálculo do ICMS"), Formatar_Valor(I.ICMS_Base_do_Item, 14), 14)
                .number(QStringLiteral("Valor do ICMS"), Formatar_Valor(I.ICMS_Valor_do_Item, 14), 14)
                .number(QStringLiteral("Isenta ou Não Tributada"), Formatar_Valor(I.ICMS_Isento_do_Item, 14), 14)
                .number(QStringLiteral("Outras"), Formatar_Valor(I.ICMS_Outros_do_Item, 14), 14)
                .exact(QStringLiteral("CIF/FOB"), QStringLiteral("2"))
                .exact(QStringLiteral("Situação"), Situacao_Mercadoria, 1);
        });
}

void Registros_Sintegra::Linha_75(vx::FixedWidthLine &L, const QDate &Data, const QString &Codigo, const QString &NCM,
                                  const QString &Descricao, const QString &Unidade, const QString &IPI, const QString &ICMS)
{
    // The product is described for a single day, so both ends of the validity period take the same
    // date.
    L.exact(QStringLiteral("Data Inicial"), Formatar_Data_AAAAMMDD(Data))
        .exact(QStringLiteral("Data Final"), Formatar_Data_AAAAMMDD(Data))
        .text(QStringLiteral("Código do Produto"), Codigo, 14)
        .exact(QStringLiteral("Código NCM"), NCM, 8)
        .text(QStringLiteral("Descrição"), Descricao, 53)
        .text(QStringLiteral("Unidade"), Unidade, 6)
        .number(QStringLiteral("Alíquota do IPI"), IPI, 5)
        .number(QStringLiteral("Alíquota do ICMS"), ICMS, 4)
        .exact(QStringLiteral("Redução da Base de Cálculo"), Zeros(5))
        .exact(QStringLiteral("Base de Cálculo do ICMS Substituição"), Zeros(13));
}

void Registros_Sintegra::Gerar_Registro_75(const QList<Item_Documento_Sintegra> &Itens, const vx::Decimal &Valor_Retorno)
{
    if (!Registros_da_Linha().R75)
        return;
    // Numbers the items as Gerar_Registro_54 does, so both must receive the same list in the same
    // order for the product codes to match.
    int Item = 0;
    for (const Item_Documento_Sintegra &I : Itens) {
        ++Item;
        Gravar(QStringLiteral("75"), [&](vx::FixedWidthLine &L) {
            // The IPI rate has five places and Formatar_Aliquota gives four, hence the leading
            // zero: 10 becomes "01000".
            Linha_75(L, Atual_.Data_de_Entrada_ou_Saida, Codigo_Produto(Nota_Fiscal, Atual_.Numero_Documento, Item),
                     I.Classificacao_Fiscal_do_Item, Remover_Pontuacao(I.Descricao_do_Item.trimmed()), I.Codigo_Unidade,
                     QStringLiteral("0") + Formatar_Aliquota(I.IPI_Aliquota_do_Item), Formatar_Aliquota(I.ICMS_Aliquota_do_Item));
        });
    }
    // The returned goods have no item of their own, so the last item lends its classification,
    // description and unit, and the list must not be empty. The code uses NF_Numero and Item + 1
    // exactly as the return line of record 54 does.
    if (Valor_Retorno > vx::Decimal() && !Itens.isEmpty() && !CFOP_Retorno().isEmpty()) {
        const Item_Documento_Sintegra &Ultimo = Itens.last();
        Gravar(QStringLiteral("75"), [&](vx::FixedWidthLine &L) {
            Linha_75(L, Atual_.Data_de_Entrada_ou_Saida, Codigo_Produto(QString::number(Atual_.NF_Numero), Atual_.Numero_Documento, Item + 1),
                     Ultimo.Classificacao_Fiscal_do_Item, Remover_Pontuacao(Ultimo.Descricao_do_Item.trimmed()), Ultimo.Codigo_Unidade,
                     Zeros(5), Zeros(4));
        });
    }
}

void Registros_Sintegra::Gerar_Registros_Inventario(const QList<Linha_Inventario_Sintegra> &Linhas, const QString &CNPJ_Empresa)
{
    // Set even when there are no rows, so record 90 then lists type 74 as well.
    Inventario_ = true;
    for (const Linha_Inventario_Sintegra &I : Linhas) {
        // Declared inside the loop so that nothing passes from one row to the next: for goods in
        // the company's own hands the registration must stay empty.
        QString Codigo, CNPJ, IE, UF;
        // The owner's CNPJ is compared as stored, before its punctuation is removed, so
        // CNPJ_Empresa has to come in the same form or the company's own goods are taken for a
        // third party's.
        if (I.CNPJ_CPF_Proprietario != CNPJ_Empresa) {
            Codigo = QStringLiteral("3"); // goods of a third party in the company's hands
            CNPJ = Remover_Pontuacao(I.CNPJ_CPF_Proprietario);
            IE = Remover_Pontuacao(I.Inscricao_Estadual_Proprietario);
            UF = I.Sigla_Estado_Proprietario;
        } else if (I.Proprietario_Lote == I.ID_Terceiro_Atual) {
            Codigo = QStringLiteral("1"); // the company's goods in its own hands
            // No third party is involved, so the CNPJ is all zeros and the state two blanks, which
            // the exact two-character field accepts.
            CNPJ = Zeros(14);
            UF = QStringLiteral("  ");
        } else {
            Codigo = QStringLiteral("2"); // the company's goods held by a third party
            CNPJ = Remover_Pontuacao(I.CNPJ_CPF_Possuidor);
            IE = Remover_Pontuacao(I.Inscricao_Estadual_Possuidor);
            UF = I.Sigla_Estado_Possuidor;
        }
        Gravar(QStringLiteral("74"), [&](vx::FixedWidthLine &L) {
            L.exact(QStringLiteral("Data do Inventário"), Formatar_Data_AAAAMMDD(I.Data_Inventario))
                .text(QStringLiteral("Código do Produto"), I.Numero_do_Lote, 14)
                .number(QStringLiteral("Quantidade"), Formatar_Quantidade(I.Quantidade, 13), 13)
                .number(QStringLiteral("Valor do Produto"), Formatar_Valor(I.Valor_do_Produto, 13), 13)
                .exact(QStringLiteral("Código de Posse"), Codigo)
                .text(QStringLiteral("CNPJ do Possuidor / Proprietário"), CNPJ, 14)
                .text(QStringLiteral("Inscrição Estadual do Possuidor / Proprietário"), IE, 14)
                .exact(QStringLiteral("UF do Possuidor / Proprietário"), UF, 2)
                .blanks(QStringLiteral("Brancos"), 45);
        });
        // Each inventory row brings its own record 75 under the same lot number as its record 74,
        // with both rates at zero.
        Gravar(QStringLiteral("75"), [&](vx::FixedWidthLine &L) {
            Linha_75(L, I.Data_Inventario, I.Numero_do_Lote, Remover_Pontuacao(I.Classificacao_Fiscal_do_Item), I.Descricao_Lote,
                     I.Codigo_Unidade, Zeros(5), Zeros(4));
        });
    }
}

void Registros_Sintegra::Gerar_Registro_90(const Linha_Livro_Sintegra &Primeira)
{
    // The order of this list is the order of the totals in the line, so 74 is put in before 75.
    QStringList Tipos{QStringLiteral("50"), QStringLiteral("51"), QStringLiteral("53"), QStringLiteral("54"), QStringLiteral("70")};
    if (Inventario_)
        Tipos << QStringLiteral("74");
    Tipos << QStringLiteral("75");
    Gravar(QStringLiteral("90"), [&](vx::FixedWidthLine &L) {
        L.text(QStringLiteral("CNPJ"), Remover_Pontuacao(Primeira.CNPJ_Empresa), 14)
            .text(QStringLiteral("Inscrição Estadual"), Remover_Pontuacao(Primeira.Inscricao_Estadual_Empresa), 14);
        // Each type takes ten places, two for its number and eight for its count.
        for (const QString &Tipo : Tipos)
            L.exact(QStringLiteral("Tipo a ser Totalizado"), Tipo).number(QStringLiteral("Total do Tipo ") + Tipo, QString::number(Totalizador(Tipo)), 8);
        // The closing fields take 2 + 8 + 5 + 1 = 16 places, so the blanks run up to 110. With six
        // types the line stands at 30 + 60 = 90 and gets 20 blanks; with type 74 it gets 10. The
        // general total adds one because this line is not stored until it is finished: 40 stored
        // lines give 41.
        L.blanks(QStringLiteral("Brancos"), 110 - L.size())
            .exact(QStringLiteral("Tipo do Total Geral"), QStringLiteral("99"))
            .number(QStringLiteral("Total Geral"), QString::number(Totalizador_Geral() + 1), 8)
            .blanks(QStringLiteral("Brancos"), 5)
            .exact(QStringLiteral("Número de Registros 90"), QStringLiteral("1"));
    });
}

int Registros_Sintegra::Totalizador_Geral() const
{
    int Total = 0;
    // Counts the lines of every stored type, records 10 and 11 included, although record 90 does
    // not list those two separately.
    for (const QStringList &L : Linhas_)
        Total += int(L.size());
    return Total;
}

QStringList Registros_Sintegra::Arquivo() const
{
    QStringList Todas;
    // Lines come out by type, whatever order they were written in, and a type without lines adds
    // nothing. A new record type must be added here too, or its lines would be counted in the
    // general total but left out of the file.
    for (const char *Tipo : {"10", "11", "50", "51", "54", "70", "74", "75", "90"})
        Todas += Linhas_.value(QLatin1String(Tipo));
    return Todas;
}
