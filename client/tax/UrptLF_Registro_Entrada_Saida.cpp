/*
 * Prints incoming documents with one line per tax and code, and sums them while they print. For
 * each row the detail's beforePrint loads icms_ and ipi_, switches the child bands on or off and
 * feeds Totalizar; the cells then read those two members through pointers. The summary cells point
 * at the Somatoria members in the same way, so they show whatever has been added by the time the
 * summary prints. Zerar_Totais has to run before the first row, and loading has to come before any
 * cell of the row is evaluated.
 */
#include "client/tax/UrptLF_Registro_Entrada_Saida.h"

#include "client/shell/Documentos.h"

using namespace vx::report;

namespace Registro_Entradas {

constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
// Left edges of the columns, in mm: date, species, series, number, document date, issuer, state,
// accounting value, fiscal code, tax, code, base, rate, credited tax, notes, notes' amount, end.
constexpr double kX[] = {0, 18, 28, 42, 58, 76, 108, 116, 142, 158, 168, 176, 202, 214, 240, 262, 281};
// These values index kX, so order and count must match it: sixteen columns, then Fim, which names
// the right edge and is not a column.
enum Coluna { Data, Especie, Serie, Numero, Emissao, Emitente, UF, Contabil, CFOP, Imposto, Codigo, Base, Aliquota, Creditado, Obs, Obs_Valor, Fim };

// Leaves 0.5 mm free on both sides: Contabil runs from 116 to 142, so its cell starts at 116.5 and
// is 25 mm wide. Passing Fim would read beyond the end of kX.
QRectF celula(int coluna, double top = 0.5, double altura = 4)
{
    return {kX[coluna] + 0.5, top, kX[coluna + 1] - kX[coluna] - 1, altura};
}

} // namespace Registro_Entradas

Valores_Imposto_Livro Valores_Imposto_Livro::Ler(const ReportContext &c, const QString &imposto)
{
    // The initialisers follow the declaration order of the struct, so reordering its members would
    // silently swap amounts. Field names are assembled from the tax: "ICMS" reads ICMS_Base and
    // Alternativo_ICMS_Base, for example.
    return {c.decimal(imposto + QStringLiteral("_Base")),           c.decimal(imposto + QStringLiteral("_Valor")),
            c.decimal(imposto + QStringLiteral("_Isento")),         c.decimal(imposto + QStringLiteral("_Outros")),
            c.decimal(QStringLiteral("Alternativo_") + imposto + QStringLiteral("_Base")),
            c.decimal(QStringLiteral("Alternativo_") + imposto + QStringLiteral("_Valor"))};
}

bool Valores_Imposto_Livro::Varios_Codigos() const
{
    const vx::Decimal zero;
    // Only positive amounts count, and the base has no say. Tax 18 with other 50 gives 2 and so
    // true; tax 18 alone gives 1 and so false.
    return (Valor > zero ? 1 : 0) + (Isento > zero ? 1 : 0) + (Outros > zero ? 1 : 0) >= 2;
}

QString Valores_Imposto_Livro::Codigo(vx::Decimal &Base_Celula) const
{
    const vx::Decimal zero;
    Base_Celula = zero;
    // Several codes give code 1 even when there is no tax: exempt 30 and other 50 with Valor 0
    // show "1" with Base in the cell, and the 30 and 50 go to the child lines.
    if (Varios_Codigos() || Valor > zero) {
        Base_Celula = Base;
        return QStringLiteral("1");
    }
    // From here on at most one of Outros and Isento is positive, otherwise the test above would
    // have returned, so the order of these two tests does not change the result.
    if (Outros > zero) {
        Base_Celula = Outros;
        return QStringLiteral("3");
    }
    if (Isento > zero) {
        Base_Celula = Isento;
        return QStringLiteral("2");
    }
    // With no positive amount the code is empty and the cell amount stays zero; Totalizar takes
    // the empty code as nothing to add.
    return {};
}

void TrptLF_Registro_Entrada_Saida::Totalizar(Totais_Imposto_Livro &Totais, const Valores_Imposto_Livro &Row, int Status,
                                              const vx::Decimal &Valor_Total_NF) const
{
    const vx::Decimal zero;
    if (Fora_dos_Totais(Status))
        return;
    const bool inativa = Status == 2;
    vx::Decimal base;
    // Only the code matters here; base is needed as the output argument, and the sums below read
    // the amounts from Row.
    const QString codigo = Row.Codigo(base);
    if (codigo.isEmpty())
        return;
    if (Modo_Estendido && inativa) { // converting: code 1 goes to the other operations
        if (codigo == QLatin1String("1"))
            Totais.Outros += Valor_Total_NF - Row.Outros;
        else if (codigo == QLatin1String("3"))
            Totais.Outros += Row.Outros;
        else
            Totais.Isento += Row.Isento;
        // Leaves before the normal sums, so a converted row adds nothing to Base or Valor.
        return;
    }
    // With Modo_Estendido off, inactive rows with code 1 arrive here too and are summed like the
    // others; Converter_NFs_Inativas_para_901 is consulted only for codes 2 and 3.
    if (codigo == QLatin1String("1")) {
        // Base and Valor choose their alternative separately, and only a positive one replaces the
        // stored amount. With Base 1000 and Alternativo_Base 800, the extended mode adds 800 and
        // the normal mode 1000; with Alternativo_Base 0 both add 1000. The row's printed cells
        // keep the stored amounts in either mode.
        Totais.Base += Modo_Estendido && Row.Alternativo_Base > zero ? Row.Alternativo_Base : Row.Base;
        Totais.Valor += Modo_Estendido && Row.Alternativo_Valor > zero ? Row.Alternativo_Valor : Row.Valor;
        // When tax is the only positive amount, the other two are zero or less and stay out of the
        // totals.
        if (Row.Varios_Codigos()) {
            Totais.Isento += Row.Isento;
            Totais.Outros += Row.Outros;
        }
        return;
    }
    // Code 2 or 3 alone: an inactive row counts only from the conversion on.
    if (inativa && !Converter_NFs_Inativas_para_901)
        return;
    if (codigo == QLatin1String("3"))
        Totais.Outros += Row.Outros;
    else
        Totais.Isento += Row.Isento;
}

// Assigns new values to the existing members instead of replacing any object, because the summary
// cells keep the addresses of these sums.
void TrptLF_Registro_Entrada_Saida::Zerar_Totais()
{
    Somatoria_Valor_Total_NF = vx::Decimal();
    Somatoria_ICMS = Somatoria_IPI = Totais_Imposto_Livro();
}

TrptLF_Registro_Entrada_Saida::TrptLF_Registro_Entrada_Saida(QWidget *owner) : Listagem_Livro_Fiscal(owner)
{
    namespace R = Registro_Entradas;
    Report &r = qrptLivro;
    r.setTitle(QStringLiteral("Registro de Entradas"));
    // Without this reset, a second run of the same report object would start from the sums of the
    // first.
    r.beforePrint = [this](Report &, bool) { Zerar_Totais(); };
    const double largura = R::kX[R::Fim];
    const auto texto = [](Band &b, const QString &nome, const QRectF &rect, const QString &t, Qt::Alignment a = R::kCentro) -> TextItem & {
        return b.addText(nome, rect, t).setAlignment(a);
    };
    // The expression is evaluated during printing, long after the constructor has returned, so it
    // may capture pointers to members but no reference to a local value.
    const auto expressao = [](Band &b, const QString &nome, const QRectF &rect, Expression e, Qt::Alignment a) -> TextItem & {
        return b.addText(nome, rect).setExpression(std::move(e)).setAlignment(a);
    };

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(42);
    cabecalho.addBox(QStringLiteral("qrsCabecalho"), {0, 0, largura, 42});
    Montar_Cabecalho(cabecalho, 190);
    cabecalho.addBox(QStringLiteral("qrsLegenda"), {192, 1, largura - 193, 24});
    const QStringList legenda = {QStringLiteral("(a) CÓDIGO DE VALORES FISCAIS"), QStringLiteral("MODELO P1 A"),
                                 QStringLiteral("1 - OPERAÇÕES COM CRÉDITO DO IMPOSTO"),
                                 QStringLiteral("2 - OPERAÇÕES SEM CRÉDITO DO IMPOSTO - ISENTAS OU NÃO TRIBUTADAS"),
                                 QStringLiteral("3 - OPERAÇÕES SEM CRÉDITO DE IMPOSTO - OUTRAS")};
    for (int i = 0; i < legenda.size(); ++i)
        texto(cabecalho, QStringLiteral("qrlLegenda%1").arg(i + 1), {193, 1.5 + i * 4.5, largura - 195, 4}, legenda[i], Qt::AlignLeft)
            .setFontSize(6);
    cabecalho.addHorizontalLine(QStringLiteral("qrsTitulos"), 0, 26, largura);
    // Centres a title over the columns from "de" up to, but not including, "ate". DOCUMENTOS
    // FISCAIS goes from Especie at 18 to Contabil at 116, a width of 98 mm.
    const auto titulo = [&](const QString &nome, int de, int ate, double top, const QString &t) {
        texto(cabecalho, nome, {R::kX[de], top, R::kX[ate] - R::kX[de], 4}, t).setFontSize(6);
    };
    titulo(QStringLiteral("qrlData_Entrada"), R::Data, R::Especie, 32, QStringLiteral(" DATA DE ENTRADA"));
    titulo(QStringLiteral("qrlDocumentos_Fiscais"), R::Especie, R::Contabil, 27, QStringLiteral("DOCUMENTOS FISCAIS"));
    titulo(QStringLiteral("qrlEspe"), R::Especie, R::Serie, 32, QStringLiteral("ESPÉ"));
    titulo(QStringLiteral("qrlCie"), R::Especie, R::Serie, 36, QStringLiteral("CIE"));
    titulo(QStringLiteral("qrlSerie"), R::Serie, R::Numero, 32, QStringLiteral("SÉRIE SUB-SÉRIE"));
    titulo(QStringLiteral("qrlNumero"), R::Numero, R::Emissao, 32, QStringLiteral("NÚMERO"));
    titulo(QStringLiteral("qrlData_Documento"), R::Emissao, R::Emitente, 32, QStringLiteral("DATA DO DOCTO"));
    titulo(QStringLiteral("qrlCodigo_Emitente"), R::Emitente, R::UF, 32, QStringLiteral("CÓDIGO DO EMITENTE"));
    titulo(QStringLiteral("qrlUF"), R::UF, R::Contabil, 32, QStringLiteral("UF"));
    titulo(QStringLiteral("qrlValor_Contabil"), R::Contabil, R::CFOP, 32, QStringLiteral("VALOR CONTÁBIL"));
    titulo(QStringLiteral("qrlCodificacao"), R::CFOP, R::Imposto, 30, QStringLiteral("CODIFICAÇÃO"));
    titulo(QStringLiteral("qrlFiscal"), R::CFOP, R::Imposto, 34, QStringLiteral("FISCAL"));
    titulo(QStringLiteral("qrlValores_Fiscais"), R::Imposto, R::Obs, 27, QStringLiteral("VALORES FISCAIS"));
    titulo(QStringLiteral("qrlICMS_IPI"), R::Imposto, R::Codigo, 32, QStringLiteral("ICMS IPI"));
    titulo(QStringLiteral("qrlCod"), R::Codigo, R::Base, 31, QStringLiteral("COD"));
    titulo(QStringLiteral("qrlCod_a"), R::Codigo, R::Base, 35, QStringLiteral("(a)"));
    // This title is too long for a single line in a 26 mm column, so it bypasses titulo and gets 8
    // mm of height with word wrap.
    cabecalho.addText(QStringLiteral("qrlBase_Calculo"), {R::kX[R::Base], 31, R::kX[R::Aliquota] - R::kX[R::Base], 8},
                      QStringLiteral("BASE DE CÁLCULO OU VALOR DA OPERAÇÃO"))
        .setWordWrap(true)
        .setFontSize(6)
        .setAlignment(R::kCentro);
    titulo(QStringLiteral("qrlAliquota"), R::Aliquota, R::Creditado, 32, QStringLiteral("ALIQ."));
    titulo(QStringLiteral("qrlImposto_Creditado"), R::Creditado, R::Obs, 32, QStringLiteral("IMPOSTO CREDITADO"));
    titulo(QStringLiteral("qrlObservacoes"), R::Obs, R::Fim, 32, QStringLiteral("OBSERVAÇÔES"));
    // These edges bound the groups and run the full title area, from 26 to 26 + 16 = 42. Obs_Valor
    // gets no rule in the heading, since the note and its amount share one title.
    for (int c : {R::Especie, R::Contabil, R::CFOP, R::Imposto, R::Obs})
        cabecalho.addVerticalLine(QStringLiteral("qrsColuna%1").arg(c), R::kX[c], 26, 16);
    // The edges inside a group start at 31, under the group title, and end at the same 42 because
    // they are 11 long.
    for (int c : {R::Serie, R::Numero, R::Emissao, R::Emitente, R::UF, R::Codigo, R::Base, R::Aliquota, R::Creditado})
        cabecalho.addVerticalLine(QStringLiteral("qrsColuna%1").arg(c), R::kX[c], 31, 11);
    cabecalho.addHorizontalLine(QStringLiteral("qrsDocumentos"), R::kX[R::Especie], 31, R::kX[R::Contabil] - R::kX[R::Especie]);
    cabecalho.addHorizontalLine(QStringLiteral("qrsValores"), R::kX[R::Imposto], 31, R::kX[R::Obs] - R::kX[R::Imposto]);

    Band &detalhe = r.detail();
    detalhe.setHeight(5);
    const QString data = QStringLiteral("dd/mm/yyyy");
    detalhe.addField(QStringLiteral("qrdbData_de_Entrada_ou_Saida"), R::celula(R::Data), QStringLiteral("Data_de_Entrada_ou_Saida"))
        .setDisplayFormat(data)
        .setAlignment(R::kCentro);
    detalhe.addField(QStringLiteral("qrdbDescricao_Resu_Especie"), R::celula(R::Especie), QStringLiteral("Descricao_Resu_Especie"))
        .setAlignment(R::kCentro);
    detalhe.addField(QStringLiteral("qrdbNF_Serie"), R::celula(R::Serie), QStringLiteral("NF_Serie")).setAlignment(R::kCentro);
    detalhe.addField(QStringLiteral("qrdbNF_Numero"), R::celula(R::Numero), QStringLiteral("NF_Numero")).setAlignment(R::kCentro);
    detalhe.addField(QStringLiteral("qrdbData_de_Emissao"), R::celula(R::Emissao), QStringLiteral("Data_de_Emissao"))
        .setDisplayFormat(data)
        .setAlignment(R::kCentro);
    // The stored number has to be masked before printing, which is why this cell is an expression
    // and not a plain field.
    expressao(detalhe, QStringLiteral("qrlCodigo_Emitente_Atual"), R::celula(R::Emitente),
              [](const ReportContext &c) { return QVariant(Formatar_CNPJ_CPF(c.text(QStringLiteral("CNPJ_CPF_do_Terceiro")).trimmed())); },
              Qt::AlignLeft | Qt::AlignVCenter);
    detalhe.addField(QStringLiteral("qrdbSigla_Estado"), R::celula(R::UF), QStringLiteral("Sigla_Estado")).setAlignment(R::kCentro);
    expressao(detalhe, QStringLiteral("qrlValor_Contabil_NF"), R::celula(R::Contabil),
              [](const ReportContext &c) { return QVariant(Formatar_Valor_Livro(c.decimal(QStringLiteral("Valor_Total_NF")))); }, R::kDireita);
    detalhe.addField(QStringLiteral("qrdbCFOP_NF"), R::celula(R::CFOP), QStringLiteral("CFOP_NF")).setAlignment(R::kCentro);
    detalhe.addField(QStringLiteral("qrdbAliquota_ICMS"), R::celula(R::Aliquota), QStringLiteral("Aliquota_ICMS"))
        .setDisplayFormat(QStringLiteral("0.00"))
        .setAlignment(R::kCentro);
    detalhe.addField(QStringLiteral("qrdbObservacao"), R::celula(R::Obs), QStringLiteral("Observacao"));
    expressao(detalhe, QStringLiteral("qrdbObservacao_Valor"), R::celula(R::Obs_Valor), [](const ReportContext &c) {
        // A null is tested on the raw value, so that a row without a note amount prints an empty
        // cell and not a formatted zero.
        const QVariant v = c.value(QStringLiteral("Observacao_Valor"));
        return QVariant(v.isNull() ? QString() : Formatar_Valor_Livro(c.decimal(QStringLiteral("Observacao_Valor"))));
    }, R::kDireita);

    // The lines of one tax: the code line (in the detail for ICMS, in the sub-detail for IPI) and
    // the child band with codes 2 and 3 of a row with several codes.
    Band &filha_icms = detalhe.addChild(QStringLiteral("Banda_Filha_ICMS"), 10);
    Band &sub_ipi = detalhe.addChild(QStringLiteral("Banda_Sub_Detalhe_IPI"), 5);
    // Attached to the IPI line and not to the detail, so the extra IPI lines belong below that
    // line and not below the ICMS ones.
    Band &filha_ipi = sub_ipi.addChild(QStringLiteral("Banda_Filha_IPI"), 10);
    // The cells capture "atual" by value, and it points to icms_ or ipi_. That makes them show the
    // row last loaded by beforePrint, and it stays valid after this local function is gone.
    const auto linhas = [&](Band &linha, Band &filha, const QString &imposto, Valores_Imposto_Livro *atual) {
        texto(linha, QStringLiteral("qrl") + imposto, R::celula(R::Imposto), imposto);
        expressao(linha, QStringLiteral("qrlCodigo_Operacao_") + imposto, R::celula(R::Codigo), [atual](const ReportContext &) {
            vx::Decimal base;
            return QVariant(atual->Codigo(base));
        }, R::kCentro);
        expressao(linha, QStringLiteral("qrlValor_") + imposto, R::celula(R::Base), [atual](const ReportContext &) {
            vx::Decimal base;
            // Called for its output argument alone. A row with only other operations of 50 has
            // code 3, so this cell shows 50 and not the row's Base.
            atual->Codigo(base);
            return QVariant(Formatar_Valor_Livro(base));
        }, R::kDireita);
        expressao(linha, QStringLiteral("qrl") + imposto + QStringLiteral("_Valor"), R::celula(R::Creditado), [atual](const ReportContext &) {
            return QVariant(Formatar_Valor_Livro(atual->Valor));
        }, R::kDireita);
        // Stays off until a row with several codes turns it on.
        filha.setEnabled(false);
        // The first pass gives code 2 with the exempt amount at 0.5 mm, the second gives code 3
        // with the other amount at 5.5 mm. Both lines belong to one band, so they appear together
        // even if one of the amounts is zero.
        for (int i = 0; i < 2; ++i) {
            const double top = 0.5 + i * 5;
            texto(filha, QStringLiteral("qrl%1_Filha%2").arg(imposto).arg(i + 1), R::celula(R::Imposto, top), imposto);
            texto(filha, QStringLiteral("qrlCodigo_%1_Filha%2").arg(imposto).arg(i + 1), R::celula(R::Codigo, top), QString::number(i + 2));
            expressao(filha, QStringLiteral("qrlValor_%1_Filha%2").arg(imposto).arg(i + 1), R::celula(R::Base, top),
                      [atual, i](const ReportContext &) { return QVariant(Formatar_Valor_Livro(i == 0 ? atual->Isento : atual->Outros)); },
                      R::kDireita);
        }
    };
    linhas(detalhe, filha_icms, QStringLiteral("ICMS"), &icms_);
    linhas(sub_ipi, filha_ipi, QStringLiteral("IPI"), &ipi_);
    // Capturing the bands by reference is valid after the constructor because the references name
    // the Band objects returned by addChild, not local copies. The totals are added here, so the
    // sums are right only if this handler runs once per row.
    detalhe.beforePrint = [this, &filha_icms, &filha_ipi](BandEvent &e) {
        icms_ = Valores_Imposto_Livro::Ler(e.context, QStringLiteral("ICMS"));
        ipi_ = Valores_Imposto_Livro::Ler(e.context, QStringLiteral("IPI"));
        // Set to true or false on every row; otherwise the band would stay on for the rows after
        // the first one with several codes.
        filha_icms.setEnabled(icms_.Varios_Codigos());
        filha_ipi.setEnabled(ipi_.Varios_Codigos());
        const int status = e.context.value(QStringLiteral("ID_Status_Mercadoria")).toInt();
        const vx::Decimal total = e.context.decimal(QStringLiteral("Valor_Total_NF"));
        Totalizar(Somatoria_ICMS, icms_, status, total);
        Totalizar(Somatoria_IPI, ipi_, status, total);
        // Added once per row, outside Totalizar, which runs twice. A row without any tax code
        // therefore still counts in the accounting total.
        if (!Fora_dos_Totais(status))
            Somatoria_Valor_Total_NF += total;
    };

    Band &totais = r.summary();
    // Holds six lines of 5 mm, three per tax. The IPI block starts at 15.5, so its last line sits
    // at 25.5 and ends at 29.5.
    totais.setHeight(31);
    totais.addHorizontalLine(QStringLiteral("qrsTotalizador"), 0, 0, largura);
    // Takes an address because the sums are still empty while the layout is built; they are read
    // when the summary prints.
    const auto total = [&](const QString &nome, int coluna, double top, const vx::Decimal *valor) {
        expressao(totais, nome, R::celula(coluna, top), [valor](const ReportContext &) { return QVariant(Formatar_Valor_Livro(*valor)); },
                  R::kDireita);
    };
    total(QStringLiteral("qreSomatoria_Valor_Contabil"), R::Contabil, 0.5, &Somatoria_Valor_Total_NF);
    const auto bloco = [&](const QString &imposto, double top, Totais_Imposto_Livro *t) {
        texto(totais, QStringLiteral("qrlTotal_") + imposto, R::celula(R::CFOP, top), QStringLiteral("TOTAL"));
        for (int i = 0; i < 3; ++i) {
            texto(totais, QStringLiteral("qrlTotal_%1_%2").arg(imposto).arg(i + 1), R::celula(R::Imposto, top + i * 5), imposto);
            texto(totais, QStringLiteral("qrlTotal_Codigo_%1_%2").arg(imposto).arg(i + 1), R::celula(R::Codigo, top + i * 5),
                  QString::number(i + 1));
        }
        // The tax amount shares the line of code 1 with the base. Exempt goes 5 mm lower beside
        // code 2, and other 10 mm lower beside code 3.
        total(QStringLiteral("qrlSomatoria_") + imposto + QStringLiteral("_Base"), R::Base, top, &t->Base);
        total(QStringLiteral("qrlSomatoria_") + imposto + QStringLiteral("_Valor"), R::Creditado, top, &t->Valor);
        total(QStringLiteral("qrlSomatoria_") + imposto + QStringLiteral("_Isento"), R::Base, top + 5, &t->Isento);
        total(QStringLiteral("qrlSomatoria_") + imposto + QStringLiteral("_Outros"), R::Base, top + 10, &t->Outros);
    };
    bloco(QStringLiteral("ICMS"), 0.5, &Somatoria_ICMS);
    bloco(QStringLiteral("IPI"), 15.5, &Somatoria_IPI);

    Band &rodape = r.pageFooter();
    rodape.setHeight(2);
    Montar_Rodape(rodape);
    // Includes Fim, so the right edge is drawn as well, and also Obs_Valor, which has no rule in
    // the heading.
    for (int c = R::Data; c <= R::Fim; ++c)
        rodape.addVerticalLine(QStringLiteral("qrsRodape%1").arg(c), R::kX[c], 0, 2);
    rodape.addHorizontalLine(QStringLiteral("qrsRodape"), 0, 2, largura);
}
