/*
 * Prints outgoing documents in a fixed block of two lines, ICMS above IPI, with exempt and other
 * amounts in columns of their own, so no code or child band is needed. The cells read their fields
 * straight from the current row, while the detail's beforePrint reads the same row into
 * Valores_Imposto_Livro just to feed the totals. The summary reads those totals through pointers,
 * which is why they must be cleared before the first row and complete before the summary prints.
 */
#include "client/tax/UrptLF_Registro_Saida.h"

using namespace vx::report;

namespace Registro_Saidas {

constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
// Left edges of the columns, in mm: species, series, number, day, state, accounting value, fiscal
// code, tax, base, rate, debited tax, exempt, other, notes, end.
constexpr double kX[] = {0, 14, 30, 48, 58, 66, 94, 110, 120, 148, 160, 188, 216, 244, 281};
// The values index kX and must keep its order: fourteen columns, then Fim for the right edge at
// 281.
enum Coluna { Especie, Serie, Numero, Dia, UF, Contabil, CFOP, Imposto, Base, Aliquota, Debitado, Isento, Outros, Obs, Fim };

// Obs, the last valid column, starts at 244.5 and is 281 - 244 - 1 = 36 mm wide; Fim has no next
// edge to read. A top of 5.5 selects the second line of a band.
QRectF celula(int coluna, double top = 0.5)
{
    return {kX[coluna] + 0.5, top, kX[coluna + 1] - kX[coluna] - 1, 4};
}

} // namespace Registro_Saidas

void TrptLF_Registro_Saida::Totalizar(Totais_Imposto_Livro &Totais, const Valores_Imposto_Livro &Row, int Status,
                                      const vx::Decimal &Valor_Total_NF) const
{
    const vx::Decimal zero;
    if (Fora_dos_Totais(Status))
        return;
    // The amounts are tested one by one and not through a code, so a single row can add to other,
    // exempt and taxed at once. Inactive rows add these two in either mode.
    if (Row.Outros > zero)
        Totais.Outros += Row.Outros;
    if (Row.Isento > zero)
        Totais.Isento += Row.Isento;
    // Without tax the base stays out of the totals: a row with Base 100 and Valor 0 prints its 100
    // but adds nothing to Totais.Base.
    if (!(Row.Valor > zero))
        return;
    // A positive Outros was already added above, so only the rest is added here. With a document
    // of 100 and Outros 20, 20 went in first and 80 follows, which makes 100.
    if (Modo_Estendido && Status == 2) // converting: the document counts whole as other operations
        Totais.Outros += Valor_Total_NF - Row.Outros;
    else {
        // Each amount falls back to the stored one by itself: with Alternativo_Base 800 and
        // Alternativo_Valor 0, the extended mode adds 800 to the base and the row's own Valor to
        // the tax.
        Totais.Base += Modo_Estendido && Row.Alternativo_Base > zero ? Row.Alternativo_Base : Row.Base;
        Totais.Valor += Modo_Estendido && Row.Alternativo_Valor > zero ? Row.Alternativo_Valor : Row.Valor;
    }
}

TrptLF_Registro_Saida::TrptLF_Registro_Saida(QWidget *owner) : Listagem_Livro_Fiscal(owner)
{
    namespace R = Registro_Saidas;
    Report &r = qrptLivro;
    r.setTitle(QStringLiteral("Registro de Saídas"));
    // The sums only ever grow while rows print, so they are cleared here for each run.
    r.beforePrint = [this](Report &, bool) {
        Somatoria_Valor_Total_NF = vx::Decimal();
        Somatoria_ICMS = Somatoria_IPI = Totais_Imposto_Livro();
    };
    const double largura = R::kX[R::Fim];
    const auto texto = [](Band &b, const QString &nome, const QRectF &rect, const QString &t) -> TextItem & {
        return b.addText(nome, rect, t).setAlignment(R::kCentro);
    };
    // Wraps any source of a Decimal, a field of the row or a running total, so that both are
    // formatted and aligned alike. The function is moved into the expression and is called at
    // print time.
    const auto valor = [](Band &b, const QString &nome, const QRectF &rect, std::function<vx::Decimal(const ReportContext &)> v) -> TextItem & {
        return b.addText(nome, rect)
            .setExpression([v = std::move(v)](const ReportContext &c) { return QVariant(Formatar_Valor_Livro(v(c))); })
            .setAlignment(R::kDireita);
    };
    // The field name is captured by value because the returned function outlives the string passed
    // in.
    const auto coluna = [](const QString &campo) { return [campo](const ReportContext &c) { return c.decimal(campo); }; };

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(42);
    cabecalho.addBox(QStringLiteral("qrsCabecalho"), {0, 0, largura, 42});
    Montar_Cabecalho(cabecalho, 230);
    texto(cabecalho, QStringLiteral("qrlModelo"), {232, 1, largura - 234, 5}, QStringLiteral("MODELO P2")).setBold(true);
    cabecalho.addHorizontalLine(QStringLiteral("qrsTitulos"), 0, 26, largura);
    // Spans the columns from "de" up to the left edge of "ate"; a title over a single column
    // passes the next column as "ate".
    const auto titulo = [&](const QString &nome, int de, int ate, double top, const QString &t) {
        texto(cabecalho, nome, {R::kX[de], top, R::kX[ate] - R::kX[de], 4}, t).setFontSize(6);
    };
    titulo(QStringLiteral("qrlDocumentos_Fiscais"), R::Especie, R::Contabil, 27, QStringLiteral("DOCUMENTOS FISCAIS"));
    titulo(QStringLiteral("qrlEspecie"), R::Especie, R::Serie, 34, QStringLiteral("ESPÉCIE"));
    titulo(QStringLiteral("qrlSerie"), R::Serie, R::Numero, 34, QStringLiteral("SÉRIE SUB-SÉRIE"));
    titulo(QStringLiteral("qrlNumero"), R::Numero, R::Dia, 34, QStringLiteral("NÚMERO"));
    titulo(QStringLiteral("qrlDia"), R::Dia, R::UF, 34, QStringLiteral("DIA"));
    titulo(QStringLiteral("qrlUF"), R::UF, R::Contabil, 34, QStringLiteral("UF"));
    titulo(QStringLiteral("qrlValor_Contabil"), R::Contabil, R::CFOP, 32, QStringLiteral("VALOR CONTÁBIL"));
    titulo(QStringLiteral("qrlCodificacao"), R::CFOP, R::Imposto, 30, QStringLiteral("CODIFICAÇÃO"));
    titulo(QStringLiteral("qrlFiscal"), R::CFOP, R::Imposto, 34, QStringLiteral("FISCAL"));
    titulo(QStringLiteral("qrlValores_Fiscais"), R::Imposto, R::Obs, 27, QStringLiteral("VALORES FISCAIS"));
    titulo(QStringLiteral("qrlICMS"), R::Imposto, R::Base, 32, QStringLiteral("ICMS"));
    titulo(QStringLiteral("qrlIPI"), R::Imposto, R::Base, 36, QStringLiteral("IPI"));
    titulo(QStringLiteral("qrlOperacoes_com_Debito"), R::Base, R::Isento, 31, QStringLiteral("OPERAÇÕES COM DÉBITO DO IMPOSTO"));
    titulo(QStringLiteral("qrlBase_Calculo"), R::Base, R::Aliquota, 36, QStringLiteral("BASE DE CÁLCULO"));
    titulo(QStringLiteral("qrlAliquota"), R::Aliquota, R::Debitado, 36, QStringLiteral("ALIQ."));
    titulo(QStringLiteral("qrlImposto_Debitado"), R::Debitado, R::Isento, 36, QStringLiteral("IMPOSTO DEBITADO"));
    titulo(QStringLiteral("qrlOperacoes_sem_Debito"), R::Isento, R::Obs, 31, QStringLiteral("OPERAÇOES SEM DÉBITO DO IMPOSTO"));
    titulo(QStringLiteral("qrlIsentas"), R::Isento, R::Outros, 36, QStringLiteral("ISENTAS OU NÃO TRIBUTADAS"));
    titulo(QStringLiteral("qrlOutros"), R::Outros, R::Obs, 36, QStringLiteral("OUTROS"));
    titulo(QStringLiteral("qrlObservacoes"), R::Obs, R::Fim, 32, QStringLiteral("OBSERVAÇÕES"));
    // The two conditions must stay identical, as one picks the start and the other the length.
    // Edges inside the document group, and Aliquota, Debitado and Outros, start at 31 with length
    // 11; the remaining ones start at 26 with length 16. Both kinds end at 42.
    for (int c = R::Serie; c < R::Fim; ++c)
        cabecalho.addVerticalLine(QStringLiteral("qrsColuna%1").arg(c), R::kX[c], c < R::Contabil || (c > R::Base && c < R::Obs && c != R::Isento) ? 31 : 26,
                                  c < R::Contabil || (c > R::Base && c < R::Obs && c != R::Isento) ? 11 : 16);
    // The edge of Contabil serves directly as the length because Especie starts at 0. If that
    // first edge moved, the start would have to be subtracted, as in the next line.
    cabecalho.addHorizontalLine(QStringLiteral("qrsDocumentos"), R::kX[R::Especie], 31, R::kX[R::Contabil]);
    cabecalho.addHorizontalLine(QStringLiteral("qrsValores"), R::kX[R::Base], 35, R::kX[R::Obs] - R::kX[R::Base]);

    Band &detalhe = r.detail();
    // Room for two lines of 5 mm, ICMS at 0.5 and IPI at 5.5. Both are printed for every row, even
    // when a tax has no amounts.
    detalhe.setHeight(10);
    detalhe.addField(QStringLiteral("qrdbDescricao_Resu_Especie"), R::celula(R::Especie), QStringLiteral("Descricao_Resu_Especie"))
        .setAlignment(R::kCentro);
    detalhe.addField(QStringLiteral("qrdbNF_Serie"), R::celula(R::Serie), QStringLiteral("NF_Serie")).setAlignment(R::kCentro);
    detalhe.addField(QStringLiteral("qrdbNF_Numero"), R::celula(R::Numero), QStringLiteral("NF_Numero")).setAlignment(R::kCentro);
    detalhe.addField(QStringLiteral("qrdbDia_da_Entrada_ou_Saida"), R::celula(R::Dia), QStringLiteral("Dia_da_Entrada_ou_Saida"))
        .setAlignment(R::kCentro);
    detalhe.addField(QStringLiteral("qrdbSigla_Estado"), R::celula(R::UF), QStringLiteral("Sigla_Estado")).setAlignment(R::kCentro);
    valor(detalhe, QStringLiteral("qrlValor_Contabil_NF"), R::celula(R::Contabil), coluna(QStringLiteral("Valor_Total_NF")));
    detalhe.addField(QStringLiteral("qrdbCFOP_NF"), R::celula(R::CFOP), QStringLiteral("CFOP_NF")).setAlignment(R::kCentro);
    detalhe.addField(QStringLiteral("qrdbAliquota_ICMS"), R::celula(R::Aliquota), QStringLiteral("Aliquota_ICMS"))
        .setDisplayFormat(QStringLiteral("0.00"))
        .setAlignment(R::kCentro);
    detalhe.addField(QStringLiteral("qrdbObservacao"), R::celula(R::Obs), QStringLiteral("Observacao"));
    // The note's amount has no column of its own here, so it goes under the note, on the IPI line.
    // A null amount leaves the cell empty.
    detalhe.addText(QStringLiteral("qrdbObservacao_Valor"), R::celula(R::Obs, 5.5))
        .setExpression([](const ReportContext &c) {
            const QVariant v = c.value(QStringLiteral("Observacao_Valor"));
            return QVariant(v.isNull() ? QString() : Formatar_Valor_Livro(c.decimal(QStringLiteral("Observacao_Valor"))));
        })
        .setAlignment(R::kCentro);
    for (const QString &imposto : {QStringLiteral("ICMS"), QStringLiteral("IPI")}) {
        const double top = imposto == QLatin1String("ICMS") ? 0.5 : 5.5;
        texto(detalhe, QStringLiteral("qrl") + imposto, R::celula(R::Imposto, top), imposto);
        // Pairs each column with its field, so the Debitado column takes ICMS_Valor or IPI_Valor.
        // The alternative amounts are not printed; in extended mode a total can therefore differ
        // from the sum of the cells above it.
        const std::pair<int, QString> colunas[] = {
            {R::Base, imposto + QStringLiteral("_Base")}, {R::Debitado, imposto + QStringLiteral("_Valor")},
            {R::Isento, imposto + QStringLiteral("_Isento")}, {R::Outros, imposto + QStringLiteral("_Outros")}};
        for (const auto &[c, campo] : colunas)
            valor(detalhe, QStringLiteral("qrdb") + campo, R::celula(c, top), coluna(campo));
    }
    // Runs before the row is printed and adds it to the totals, so it must be called once per row.
    // The amounts stay in a local because the cells do not depend on them.
    detalhe.beforePrint = [this](BandEvent &e) {
        const ReportContext &c = e.context;
        const int status = c.value(QStringLiteral("ID_Status_Mercadoria")).toInt();
        const vx::Decimal total = c.decimal(QStringLiteral("Valor_Total_NF"));
        for (const QString &imposto : {QStringLiteral("ICMS"), QStringLiteral("IPI")}) {
            const Valores_Imposto_Livro v = Valores_Imposto_Livro::Ler(c, imposto);
            Totalizar(imposto == QLatin1String("ICMS") ? Somatoria_ICMS : Somatoria_IPI, v, status, total);
        }
        // Outside the loop over the taxes, otherwise the document's value would be added twice.
        if (!Fora_dos_Totais(status))
            Somatoria_Valor_Total_NF += total;
    };

    Band &totais = r.summary();
    totais.setHeight(11);
    totais.addHorizontalLine(QStringLiteral("qrsTotalizador"), 0, 0, largura);
    // Returns a function that follows the pointer when called. Capturing the Decimal itself would
    // freeze the value it had while the layout was being built.
    const auto fixo = [](const vx::Decimal *v) { return [v](const ReportContext &) { return *v; }; };
    valor(totais, QStringLiteral("qrlSomatoria_Valor_Total_NF"), R::celula(R::Contabil), fixo(&Somatoria_Valor_Total_NF));
    for (const QString &imposto : {QStringLiteral("ICMS"), QStringLiteral("IPI")}) {
        const bool icms = imposto == QLatin1String("ICMS");
        const double top = icms ? 0.5 : 5.5;
        // The pointer is local to the loop, but the addresses taken from it below belong to
        // members of this object and stay valid for printing.
        Totais_Imposto_Livro *t = icms ? &Somatoria_ICMS : &Somatoria_IPI;
        texto(totais, QStringLiteral("qrlTotal_") + imposto, R::celula(R::CFOP, top), QStringLiteral("TOTAL"));
        texto(totais, QStringLiteral("qrlTotal_Imposto_") + imposto, R::celula(R::Imposto, top), imposto);
        valor(totais, QStringLiteral("qrlSomatoria_") + imposto + QStringLiteral("_Base"), R::celula(R::Base, top), fixo(&t->Base));
        valor(totais, QStringLiteral("qrlSomatoria_") + imposto + QStringLiteral("_Debitado"), R::celula(R::Debitado, top), fixo(&t->Valor));
        valor(totais, QStringLiteral("qrlSomatoria_") + imposto + QStringLiteral("_Isento"), R::celula(R::Isento, top), fixo(&t->Isento));
        valor(totais, QStringLiteral("qrlSomatoria_") + imposto + QStringLiteral("_Outros"), R::celula(R::Outros, top), fixo(&t->Outros));
    }

    Band &rodape = r.pageFooter();
    rodape.setHeight(2);
    Montar_Rodape(rodape);
    // Runs through Fim so that the right edge is closed too; the rules end at the line drawn 2 mm
    // down, at the bottom of the band.
    for (int c = R::Especie; c <= R::Fim; ++c)
        rodape.addVerticalLine(QStringLiteral("qrsRodape%1").arg(c), R::kX[c], 0, 2);
    rodape.addHorizontalLine(QStringLiteral("qrsRodape"), 0, 2, largura);
}
