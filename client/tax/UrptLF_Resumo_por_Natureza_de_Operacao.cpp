/*
 * Lays out the assessment register of one tax and keeps its subtotals while it prints. Rows are
 * grouped by document type; before each row prints, its amounts are added to the zone given by the
 * first digit of its CFOP, and the group footer then prints the three zones and their sum. Most
 * captions that vary, and all the subtotals, are members that the expressions read through
 * pointers, so they show the value held at print time. Tipo_de_Apuracao, Modelo and
 * Valores_Fiscais therefore have to be set before printing, not before construction. The totals
 * also depend on the rows of a document type being consecutive.
 */
#include "client/tax/UrptLF_Resumo_por_Natureza_de_Operacao.h"

using namespace vx::report;

namespace Resumo_Natureza {

constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kEsquerda = Qt::AlignLeft | Qt::AlignVCenter;
// Left edges in mm: CFOP, nature, accounting value, base, tax, exempt, other, end.
constexpr double kX[] = {0, 16, 76, 100, 124, 148, 172, 194};
// The values index kX, so the order must follow the edges listed there. Fim is the right edge of
// the last column, not a column.
enum Coluna { CFOP, Natureza, Contabil, Base, Imposto, Isento, Outros, Fim };

// Spans from column de to the left edge of ate, or just the one column when ate is left out. From
// Base to Isento that is 100.5 with a width of 148 - 100 - 1 = 47.
QRectF celula(int de, double top = 0.5, int ate = -1)
{
    const int fim = ate < 0 ? de + 1 : ate;
    return {kX[de] + 0.5, top, kX[fim] - kX[de] - 1, 4};
}

// Keeps the pointer and reads the string at each evaluation, so a later assignment is printed. The
// string must live as long as the report.
Expression texto(const QString *t)
{
    return [t](const ReportContext &) { return QVariant(*t); };
}

// The same by pointer for an amount, which is how the footer shows subtotals that are still empty
// when the layout is built.
Expression valor(const vx::Decimal *v)
{
    return [v](const ReportContext &) { return QVariant(Formatar_Valor_Livro(*v)); };
}

} // namespace Resumo_Natureza

const QList<Apuracao_Natureza> &Apuracoes_Natureza()
{
    // Built once, on the first call, and shared by reference. The codes skip 3, so a position in
    // the list is not a code: entries have to be matched on Tipo_de_Apuracao.
    static const QList<Apuracao_Natureza> tipos = {
        {1, QStringLiteral("Apuração de ICMS"), QStringLiteral("REGISTRO DE APURAÇÃO DO ICMS"), QStringLiteral("ICMS - VALORES FISCAIS"),
         QStringLiteral("MODELO P8/B")},
        {2, QStringLiteral("Apuração de IPI"), QStringLiteral("REGISTRO DE APURAÇÃO DO IPI"), QStringLiteral("IPI - VALORES FISCAIS"),
         QStringLiteral("MODELO P8/A")},
        {4, QStringLiteral("Apuração de PIS"), QStringLiteral("REGISTRO DE APURAÇÃO DE PIS"), QStringLiteral("PIS - VALORES FISCAIS"), {}},
        {5, QStringLiteral("Apuração de COFINS"), QStringLiteral("REGISTRO DE APURAÇÃO DE COFINS"),
         QStringLiteral("COFINS - VALORES FISCAIS"), {}},
    };
    return tipos;
}

QString Imposto_da_Apuracao(int Tipo_de_Apuracao)
{
    switch (Tipo_de_Apuracao) {
    case 1: return QStringLiteral("ICMS");
    case 2: return QStringLiteral("IPI");
    case 5: return QStringLiteral("COFINS");
    // Type 4 arrives here too, having no case of its own.
    default: return QStringLiteral("PIS");
    }
}

// Only the first character counts: a code starting with 6 gives 1. An empty code yields a null
// character, which matches no digit and gives -1, and so does a leading blank.
int Zona_CFOP(const QString &CFOP)
{
    const QChar c = CFOP.isEmpty() ? QChar() : CFOP.at(0);
    if (c == u'1' || c == u'5')
        return 0;
    if (c == u'2' || c == u'6')
        return 1;
    if (c == u'3' || c == u'7')
        return 2;
    return -1;
}

// Needed both at the start of a print run and at each change of document type, since the same four
// members serve both groups.
void TrptLF_Resumo_por_Natureza_de_Operacao::Inicializar_Totalizadores() { Dentro_Estado = Fora_Estado = Exterior = Total = {}; }

// A row whose CFOP belongs to no zone changes nothing, not even Total. The sum is worked out again
// from the zones instead of being accumulated: with 100 inside the state and 50 in other states, a
// row of 25 with a CFOP starting with 6 makes the second 75 and Total 175.
void TrptLF_Resumo_por_Natureza_de_Operacao::Totalizar(const QString &CFOP, const Subtotal_Natureza &Linha)
{
    // The order must match the numbers returned by Zona_CFOP.
    Subtotal_Natureza *zonas[] = {&Dentro_Estado, &Fora_Estado, &Exterior};
    const int zona = Zona_CFOP(CFOP);
    if (zona < 0)
        return;
    Subtotal_Natureza &s = *zonas[zona];
    s.Valor_Contabil += Linha.Valor_Contabil;
    s.Base_Calculo += Linha.Base_Calculo;
    s.Imposto_Creditado += Linha.Imposto_Creditado;
    s.Isentas_Nao_Tributadas += Linha.Isentas_Nao_Tributadas;
    s.Outros += Linha.Outros;
    Total.Valor_Contabil = Dentro_Estado.Valor_Contabil + Fora_Estado.Valor_Contabil + Exterior.Valor_Contabil;
    Total.Base_Calculo = Dentro_Estado.Base_Calculo + Fora_Estado.Base_Calculo + Exterior.Base_Calculo;
    Total.Imposto_Creditado = Dentro_Estado.Imposto_Creditado + Fora_Estado.Imposto_Creditado + Exterior.Imposto_Creditado;
    Total.Isentas_Nao_Tributadas =
        Dentro_Estado.Isentas_Nao_Tributadas + Fora_Estado.Isentas_Nao_Tributadas + Exterior.Isentas_Nao_Tributadas;
    Total.Outros = Dentro_Estado.Outros + Fora_Estado.Outros + Exterior.Outros;
}

TrptLF_Resumo_por_Natureza_de_Operacao::TrptLF_Resumo_por_Natureza_de_Operacao(QWidget *owner) : Listagem_Livro_Fiscal(owner)
{
    using namespace Resumo_Natureza;
    Report &r = qrptLivro;
    r.setTitle(QStringLiteral("Resumo por Natureza de Operação"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait).setMargins(8, 8, 8, 8));
    // Sorting by document type before CFOP keeps each type in one run of rows. Without it the
    // group would break several times and the subtotals would restart at each break.
    cdsLF_Registro_Entrada_Saida.setIndexFieldNames(QStringLiteral("ID_Empresa;Tipo_de_Documento;CFOP_NF"));
    // The same object can print more than once. If the last run ended on the type the next one
    // begins with, the row test in the detail would see no change and add to the old amounts;
    // forgetting the previous type prevents that.
    r.beforePrint = [this](Report &, bool) {
        Inicializar_Totalizadores();
        Tipo_de_Documento_Anterior.clear();
    };
    const double largura = kX[Fim];
    // The amount of the chosen tax in a row: "Base", "Valor", "Isento" or "Outros".
    const auto coluna = [this](const ReportContext &c, const QString &parte) {
        // Looked up for each row, so the tax is the one chosen at print time.
        const QString imposto = Imposto_da_Apuracao(Tipo_de_Apuracao);
        // The base has its tax after the part and the others before it: Base_ICMS_por_CFOP, but
        // ICMS_Valor_por_CFOP.
        return c.decimal(parte == QLatin1String("Base") ? QStringLiteral("Base_") + imposto + QStringLiteral("_por_CFOP")
                                                        : imposto + QLatin1Char('_') + parte + QStringLiteral("_por_CFOP"));
    };

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(26);
    cabecalho.addBox(QStringLiteral("qrsCabecalho"), {0, 0, largura, 25});
    Montar_Cabecalho(cabecalho, 160);
    cabecalho.addText(QStringLiteral("qrlModelo"), {162, 1.5, largura - 164, 4}).setExpression(texto(&Modelo)).setAlignment(kDireita);

    Group &grupo = r.addGroup(QStringLiteral("Banda_Titulo"));
    grupo.setKeyField(QStringLiteral("Tipo_de_Documento"));
    Band &titulo = grupo.header();
    titulo.setHeight(22);
    titulo.addText(QStringLiteral("qrlTitulo_Grupo"), {0, 1, largura, 5}).setExpression(texto(&titulo_grupo_)).setBold(true).setAlignment(kCentro);
    // Takes an expression instead of a text, so that fixed headings and those that change with the
    // document type go through the same path.
    const auto rotulo = [&](const QString &nome, int de, int ate, double top, Expression e) {
        titulo.addText(nome, celula(de, top, ate)).setExpression(std::move(e)).setFontSize(6).setAlignment(kCentro);
    };
    // Wraps a constant text as an expression for rotulo; the inner lambda holds its own copy.
    const auto fixo = [](const QString &t) { return [t](const ReportContext &) { return QVariant(t); }; };
    rotulo(QStringLiteral("qrlCodificacao"), CFOP, Natureza, 14, fixo(QStringLiteral("CODIFICAÇÃO")));
    rotulo(QStringLiteral("qrlNatureza_da_Operacao"), Natureza, Contabil, 14, fixo(QStringLiteral("NATUREZA DA OPERAÇÃO")));
    rotulo(QStringLiteral("qrlValores_Contabeis"), Contabil, Base, 14, fixo(QStringLiteral("VALORES CONTÁBEIS")));
    // The tax headings are stacked in three levels: the tax over all four columns at 7 mm, the
    // operations with and without tax over two columns each at 11, and the single columns at 16.
    rotulo(QStringLiteral("qrlICMS_IPI_Valores_Fiscais"), Base, Fim, 7, texto(&Valores_Fiscais));
    rotulo(QStringLiteral("qrlOperacoes_com_Credito_ou_Debito_Imposto"), Base, Isento, 11, texto(&com_imposto_));
    rotulo(QStringLiteral("qrlOperacoes_sem_Credito_ou_Debito_Imposto"), Isento, Fim, 11, texto(&sem_imposto_));
    rotulo(QStringLiteral("qrlBase_Calculo"), Base, Imposto, 16, fixo(QStringLiteral("BASE DE CÁLCULO")));
    rotulo(QStringLiteral("qrlImposto_Creditado_ou_Debitado"), Imposto, Isento, 16, texto(&imposto_));
    rotulo(QStringLiteral("qrlIsentas"), Isento, Outros, 16, fixo(QStringLiteral("ISENTAS OU NÃO TRIBUTADAS")));
    rotulo(QStringLiteral("qrlOutros"), Outros, Fim, 16, fixo(QStringLiteral("OUTROS")));
    titulo.addHorizontalLine(QStringLiteral("qrsTitulo"), 0, 21.5, largura);
    // Chooses the wording of the group from its first row: "E" means entries, and any other value
    // is printed as exits. The subtotal caption is set here too, although it is the group footer
    // that shows it.
    titulo.beforePrint = [this](BandEvent &e) {
        const bool saida = e.context.text(QStringLiteral("Tipo_de_Documento")) != QLatin1String("E");
        titulo_grupo_ = saida ? QStringLiteral("SAÍDAS") : QStringLiteral("ENTRADAS");
        subtotais_ = saida ? QStringLiteral("SUBTOTAIS SAÍDAS") : QStringLiteral("SUBTOTAIS ENTRADAS");
        com_imposto_ = saida ? QStringLiteral("OPERAÇÕES C/ DÉBITO DO IMPOSTO") : QStringLiteral("OPERAÇÕES C/ CRÉDITO DO IMPOSTO");
        imposto_ = saida ? QStringLiteral("IMPOSTO DEBITADO") : QStringLiteral("IMPOSTO CREDITADO");
        sem_imposto_ = saida ? QStringLiteral("OPERAÇÕES S/ DÉBITO DO IMPOSTO") : QStringLiteral("OPERAÇÕES S/ CRÉDITO DO IMPOSTO");
    };

    Band &detalhe = r.detail();
    detalhe.setHeight(5);
    detalhe.addField(QStringLiteral("qrdbCFOP_NF"), celula(CFOP), QStringLiteral("CFOP_NF")).setAlignment(kCentro);
    detalhe.addField(QStringLiteral("qrdbDescricao_Entrada_Saida"), celula(Natureza), QStringLiteral("Descricao_Entrada_Saida"))
        .setAlignment(kEsquerda);
    detalhe.addText(QStringLiteral("qrdbValor_Total_NF_por_CFOP"), celula(Contabil))
        .setExpression([](const ReportContext &c) { return QVariant(Formatar_Valor_Livro(c.decimal(QStringLiteral("Valor_Total_NF_por_CFOP")))); })
        .setAlignment(kDireita);
    // The expression outlives this constructor, so it captures coluna and parte by value. The copy
    // of coluna in turn holds only the report's own pointer.
    const auto montante = [&](const QString &nome, int col, const QString &parte) {
        detalhe.addText(nome, celula(col))
            .setExpression([coluna, parte](const ReportContext &c) { return QVariant(Formatar_Valor_Livro(coluna(c, parte))); })
            .setAlignment(kDireita);
    };
    montante(QStringLiteral("qrlBase_de_Calculo"), Base, QStringLiteral("Base"));
    montante(QStringLiteral("qrlImposto_Creditado"), Imposto, QStringLiteral("Valor"));
    montante(QStringLiteral("qrlIsento_por_CFOP"), Isento, QStringLiteral("Isento"));
    montante(QStringLiteral("QRLabel9"), Outros, QStringLiteral("Outros"));
    // The accumulation happens here, once for each row about to print, and not in the expressions,
    // which only read.
    detalhe.beforePrint = [this, coluna](BandEvent &e) {
        const QString tipo = e.context.text(QStringLiteral("Tipo_de_Documento"));
        // The subtotals are cleared at the first row of the next type and not in the footer, so
        // they stay intact while the footer of the previous group prints.
        if (tipo != Tipo_de_Documento_Anterior) {
            Inicializar_Totalizadores();
            Tipo_de_Documento_Anterior = tipo;
        }
        // Trimmed because a leading blank would hide the digit that picks the zone. The values in
        // braces follow the field order of Subtotal_Natureza, so reordering that struct would
        // silently swap columns.
        Totalizar(e.context.text(QStringLiteral("CFOP_NF")).trimmed(),
                  {e.context.decimal(QStringLiteral("Valor_Total_NF_por_CFOP")), coluna(e.context, QStringLiteral("Base")),
                   coluna(e.context, QStringLiteral("Valor")), coluna(e.context, QStringLiteral("Isento")),
                   coluna(e.context, QStringLiteral("Outros"))});
    };

    Band &rodape = grupo.footer();
    rodape.setHeight(26);
    rodape.addHorizontalLine(QStringLiteral("qrsRodape"), 0, 0, largura);
    rodape.addText(QStringLiteral("qrlSubTotais"), celula(CFOP, 0.5, Contabil)).setExpression(texto(&subtotais_)).setBold(true);
    // The table is local, but the pointers in it lead to members of the report, so the addresses
    // passed on below stay valid after the constructor ends.
    const struct {
        const char *nome, *rotulo;
        const Subtotal_Natureza *valores;
    } linhas[] = {{"Dentro_Estado", "1.00 DO ESTADO", &Dentro_Estado},
                  {"Fora_Estado", "2.00 DE OUTROS ESTADOS", &Fora_Estado},
                  {"Exterior", "3.00 DO EXTERIOR", &Exterior},
                  {"Total", "TOTAIS", &Total}};
    for (int i = 0; i < 4; ++i) {
        // Lines at 5.5, 10.5, 15.5 and 20.5 mm, below the subtotal caption; the last ends at 24.5,
        // within the band's 26.
        const double top = 5.5 + i * 5;
        const QString sufixo = QString::fromLatin1(linhas[i].nome);
        const Subtotal_Natureza *v = linhas[i].valores;
        rodape.addText(QStringLiteral("qrlRotulo_") + sufixo, celula(CFOP, top, Contabil), QString::fromUtf8(linhas[i].rotulo)).setBold(i == 3);
        // Binds one column of this line to the address of its amount, which is read when the
        // footer prints.
        const auto total = [&](const QString &nome, int col, const vx::Decimal *d) {
            rodape.addText(nome + QLatin1Char('_') + sufixo, celula(col, top)).setExpression(valor(d)).setAlignment(kDireita);
        };
        total(QStringLiteral("qrlValor_Contabil"), Contabil, &v->Valor_Contabil);
        total(QStringLiteral("qrlBase_Calculo"), Base, &v->Base_Calculo);
        total(QStringLiteral("qrlImposto_Creditado"), Imposto, &v->Imposto_Creditado);
        total(QStringLiteral("qrlIsentas_Nao_Tributadas"), Isento, &v->Isentas_Nao_Tributadas);
        total(QStringLiteral("qrlOutros"), Outros, &v->Outros);
    }
}
