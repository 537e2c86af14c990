/*
 * Lays out and prints the reception report, one page per summary row with its deliveries below, in
 * a general form and in Didado's. Abrir_Tabelas recreates the memory tables empty, the caller
 * appends the rows, Ligar_Itens indexes the printed deliveries, and Imprimir sends the report to
 * the printer. The layout is built once in the constructor, and the flag given there decides
 * captions, optional lines and whether delivery values are reformatted. Summary and delivery rows
 * meet through ID_Interpretacao, while the delivery footer reads back from the summary row.
 */
#include "client/edi/UrptRecebimento_Eletronico_Arquivos.h"

#include "client/shell/Rotinas_Texto.h"

#include "platform/format/Format.h"
#include "platform/report/Output.h"

#include <utility>

using namespace vx::report;
using vx::FieldType;

namespace {

// One column definition: field name, type and, for texts, the width in characters; the other types
// carry 0. The same table creates the summary fields and answers Largura_Coluna, so a width
// changed there changes both.
struct Coluna {
    const char *nome;
    FieldType tipo;
    int tamanho;
};

// The summary row's columns; texts hold 20 characters unless given otherwise.
const Coluna kResumo[] = {
    {"ID_Interpretacao", FieldType::Integer, 0}, {"Nome_Arquivo", FieldType::String, 80},
    {"Tipo_Registro", FieldType::String, 20}, {"ID_Processo", FieldType::String, 20},
    {"Versao_Transacao", FieldType::Integer, 0}, {"Controle_Transmissao", FieldType::String, 20},
    {"Data_Geracao_Movimento", FieldType::String, 20}, {"Hora_Geracao_Movimento", FieldType::Time, 0},
    {"Identificacao_Transmissor", FieldType::String, 20}, {"Identificacao_Receptor", FieldType::String, 20},
    {"Codigo_Interno_Transmissor", FieldType::String, 20}, {"Codigo_Interno_Receptor", FieldType::String, 20},
    {"Nome_Transmissor", FieldType::String, 20}, {"Nome_Receptor", FieldType::String, 20},
    {"Fabrica_Destino", FieldType::String, 50}, {"ID_Programa_Atual", FieldType::String, 20},
    {"Data_Programa_Atual", FieldType::String, 20}, {"ID_Programa_Anterior", FieldType::String, 20},
    {"Data_Programa_Anterior", FieldType::String, 20}, {"Codigo_Item_Cliente", FieldType::String, 20},
    {"Codigo_Item_Fornecedor", FieldType::String, 20}, {"Numero_Pedido_Compra", FieldType::String, 20},
    {"Codigo_Local_Destino", FieldType::String, 20}, {"Identificacao_Contato", FieldType::String, 20},
    {"Codigo_Unidade_Medida", FieldType::String, 20}, {"Quantidade_Decimais", FieldType::String, 20},
    {"Tipo_Fornecimento", FieldType::String, 15}, {"Data_Ultima_Entrega_Embarque", FieldType::String, 20},
    {"Numero_Ultima_NF", FieldType::Integer, 0}, {"Serie_Ultima_NF", FieldType::String, 20},
    {"Data_Ultima_NF", FieldType::String, 20}, {"Quantidade_Ultima_Entrega", FieldType::Float, 0},
    {"Quantidade_Entrega_Acumulada", FieldType::Integer, 0}, {"Quantidade_Necessaria_Acumulada", FieldType::Integer, 0},
    {"Quantidade_Lote_Minimo", FieldType::BCD, 0}, {"Codigo_Freq_Fornecimento", FieldType::String, 20},
    {"Data_Liberacao_Producao", FieldType::String, 20}, {"Data_Liberacao_Materia_Prima", FieldType::String, 20},
    {"Codigo_Local_Descarga", FieldType::String, 20}, {"Periodo_Entrega_Embarque", FieldType::String, 20},
    {"Codigo_Situacao_Item", FieldType::String, 20}, {"ID_Tipo_Programacao", FieldType::String, 20},
    {"Pedido_Revenda", FieldType::String, 20}, {"Qualificacao_Programacao", FieldType::String, 30},
    {"Fator_Conversao", FieldType::String, 20}, {"Alteracao_Tecnica_Item", FieldType::String, 20},
    {"Codigo_Material", FieldType::String, 20}, {"Peso_Item", FieldType::String, 20},
    {"Unidade_Medida", FieldType::String, 20}, {"Texto_Informativo_01", FieldType::String, 40},
    {"Texto_Informativo_02", FieldType::String, 40}, {"Texto_Informativo_03", FieldType::String, 40},
    {"Numero_Controle_Transmissao", FieldType::Integer, 0}, {"Quantidade_Registros_Transacao", FieldType::Integer, 0},
    {"Numero_Total_Valores", FieldType::Float, 0}, {"Categoria_Operacao", FieldType::String, 20},
};

// Rebuilds a delivery table from nothing: the key and seven slots of six columns, 43 fields in
// all. The table is closed before its fields are removed, and createDataSet comes last because it
// needs the complete field list. Rows held before the call are gone.
void Colunas_Item(vx::ClientDataSet &Tabela)
{
    Tabela.close();
    Tabela.removeFields();
    Tabela.addField(QStringLiteral("ID_Interpretacao"), FieldType::Integer);
    for (int n = 1; n <= 7; ++n) {
        Tabela.addField(Coluna_Entrega("Dt_Entr_Embarque_Item_", n), FieldType::String, 20);
        Tabela.addField(Coluna_Entrega("Hr_Entr_Embarque_Item_", n), FieldType::String, 20);
        Tabela.addField(Coluna_Entrega("Qtd_Entr_Embarque_Item_", n), FieldType::Integer);
        Tabela.addField(Coluna_Entrega("Dt_Ini_Entrega_Embarque_Item_", n), FieldType::String, 20);
        Tabela.addField(Coluna_Entrega("ID_Programacao_", n), FieldType::String, 20);
        Tabela.addField(Coluna_Entrega("ID_Programacao_Atual_", n), FieldType::String, 20);
    }
    Tabela.createDataSet();
}

} // namespace

QString Coluna_Entrega(const char *Coluna, int n)
{
    // The number is padded to two digits, so 3 gives "03". The names must match in Colunas_Item
    // and in the layout, which is why both build them here.
    return QString::fromLatin1(Coluna) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString Data_Entrega_Impressa(const QString &Data)
{
    // Blanks are ignored only for the comparison; another date comes back exactly as stored,
    // blanks included.
    return Data.trimmed() == QLatin1String("00/00/00") ? QString() : Data;
}

QString Quantidade_Entrega_Impressa(qint64 Quantidade, int Casas_Decimais)
{
    // The divisor is "1" followed by as many zeros as the item's decimals digit.
    const double divisor = QString(QStringLiteral("1") + Replicar_Caractere(QLatin1Char('0'), Casas_Decimais)).toDouble();
    // For example 1500 with 2 decimals is divided by "100" and prints 15; with 0 decimals the
    // divisor stays "1" and the quantity prints whole.
    const double valor = double(Quantidade) / divisor;
    return valor <= 0 ? QString() : vx::floatToStr(valor);
}

TrptRecebimento_Eletronico_Arquivos::TrptRecebimento_Eletronico_Arquivos() : TrptRecebimento_Eletronico_Arquivos(false) {}

// Didado_ has to be set before Montar_Relatorio runs, since the layout branches on it. The form is
// then fixed for the life of the object.
TrptRecebimento_Eletronico_Arquivos::TrptRecebimento_Eletronico_Arquivos(bool Didado) : Didado_(Didado)
{
    Montar_Relatorio();
}

// The search is case-sensitive, and an unknown name also returns 0, so 0 does not tell a numeric
// column from a misspelt one. "Nome_Arquivo" gives 80, "Hora_Geracao_Movimento" gives 0.
int TrptRecebimento_Eletronico_Arquivos::Largura_Coluna(const QString &Nome)
{
    for (const Coluna &c : kResumo)
        if (Nome == QLatin1String(c.nome))
            return c.tipo == FieldType::String ? c.tamanho : 0;
    return 0;
}

void TrptRecebimento_Eletronico_Arquivos::Abrir_Tabelas()
{
    // Closing and clearing the fields first lets the method be called again for another file
    // without adding the columns twice.
    cdsInterpretacao_Arquivo_Eletronico.close();
    cdsInterpretacao_Arquivo_Eletronico.removeFields();
    for (const Coluna &c : kResumo)
        cdsInterpretacao_Arquivo_Eletronico.addField(QString::fromLatin1(c.nome), c.tipo, c.tamanho);
    cdsInterpretacao_Arquivo_Eletronico.createDataSet();
    // Both delivery tables get the same columns, but the report's row source reads only the cds
    // one; rows put in the tbl one are not printed from there.
    Colunas_Item(tblInterpretacao_Arquivo_Eletronico_Item);
    Colunas_Item(cdsInterpretacao_Arquivo_Eletronico_Item);
}

void TrptRecebimento_Eletronico_Arquivos::Ligar_Itens()
{
    // The index is on the same field that links the deliveries to the summary in Montar_Relatorio,
    // so the two must change together.
    cdsInterpretacao_Arquivo_Eletronico_Item.setIndexFieldNames(QStringLiteral("ID_Interpretacao"));
}

void TrptRecebimento_Eletronico_Arquivos::Imprimir()
{
    printTo(rptRecebimento_Arquivo_Eletronico, QString());
}

void TrptRecebimento_Eletronico_Arquivos::Montar_Relatorio()
{
    Report &r = rptRecebimento_Arquivo_Eletronico;
    r.setTitle(QStringLiteral("Relatório Recepção Arquivos Didado"));
    r.setSource(&resumo_);
    // With no summary rows the report still prints instead of producing nothing.
    r.setPrintIfEmpty(true);
    // Appending rows leaves the tables positioned away from the start, so both are rewound before
    // printing.
    r.beforePrint = [this](Report &, bool) {
        // rptRecebimento_Arquivo_EletronicoBeforePrint: both tables from their first rows.
        cdsInterpretacao_Arquivo_Eletronico.first();
        cdsInterpretacao_Arquivo_Eletronico_Item.first();
    };

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(10);
    qrlTitulo = &cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 2, 190, 6},
                                   Didado_ ? QStringLiteral("Relatório Recepção Arquivos Didado")
                                           : QStringLiteral("Relatório Recepção Arquivos Eletrônicos"));
    qrlTitulo->setBold(true).setFontSize(12).setAlignment(Qt::AlignCenter);

    Band &resumo = r.detail();
    // Each summary row opens its own page, which keeps an item and its deliveries apart from the
    // previous item.
    resumo.setNewPageBefore(true);
    // Running vertical position, shared by reference with linha: each call places its line here
    // and moves it down by 5, so the order of the calls is the order on paper.
    double y = 0;
    // One line of the summary band: captions and their columns, left to right.
    auto linha = [&resumo, &y](std::initializer_list<std::pair<const char *, std::initializer_list<const char *>>> partes) {
        // A caption takes 45 plus a gap of 1, a field 26 plus 1. In the second line, the caption
        // after two fields starts at 46 + 27 + 27 = 100 and is named "qrl5_100"; building the name
        // from the position keeps captions distinct.
        double x = 0;
        for (const auto &parte : partes) {
            const QString rotulo = QString::fromUtf8(parte.first);
            resumo.addText(QStringLiteral("qrl") + QString::number(int(y)) + QLatin1Char('_') + QString::number(int(x)), {x, y, 45, 4}, rotulo).setBold(true);
            x += 46;
            for (const char *campo : parte.second) {
                resumo.addField(QStringLiteral("qrdb") + QString::fromLatin1(campo), {x, y, 26, 4}, QString::fromLatin1(campo));
                x += 27;
            }
        }
        y += 5;
    };
    linha({{"Arquivo:", {"Nome_Arquivo"}}});
    linha({{"Geração Movimento:", {"Data_Geracao_Movimento", "Hora_Geracao_Movimento"}},
           {"Número Controle Transmissão:", {"Numero_Controle_Transmissao"}}});
    linha({{"Fábrica Destino:", {"Fabrica_Destino"}}});
    linha({{"Programa Atual:", {"ID_Programa_Atual", "Data_Programa_Atual"}},
           {"Programa Anterior:", {"ID_Programa_Anterior", "Data_Programa_Anterior"}}});
    // Both branches add exactly one line, so everything below stays at the same height in the two
    // forms.
    if (Didado_)
        linha({{"Item Didado:", {"Codigo_Item_Cliente"}}, {"Item Fornecedor:", {"Codigo_Item_Fornecedor"}}});
    else
        linha({{"Item:", {"Codigo_Item_Cliente"}}, {"Item Fornecedor:", {"Codigo_Item_Fornecedor"}}});
    linha({{"Pedido Compra:", {"Numero_Pedido_Compra"}}});
    linha({{"Portaria Destino:", {"Codigo_Local_Destino"}}, {"Contato:", {"Identificacao_Contato"}},
           {"Tipo de Fornecimento:", {"Tipo_Fornecimento"}}});
    // Frames the line just placed: after seven lines y is 35, so the box runs from 29.5 to 35. It
    // has to follow that call directly.
    resumo.addBox(QStringLiteral("qrsBloco"), {0, y - 5.5, 190, 5.5});
    if (Didado_)
        linha({{"Unidade Medida:", {"Codigo_Unidade_Medida"}}});
    else
        linha({{"Unidade Medida:", {"Codigo_Unidade_Medida"}}, {"Quantidade Decimais:", {"Quantidade_Decimais"}}});
    linha({{"Quant. Necess. Acumulada:", {"Quantidade_Necessaria_Acumulada"}},
           {"Código Frequência Fornecimento:", {"Codigo_Freq_Fornecimento"}}});
    linha({{"Quant. Lote Mínimo:", {"Quantidade_Lote_Minimo"}}, {"Data Liberação para Produção:", {"Data_Liberacao_Producao"}}});
    linha({{"Código Local Descarga:", {"Codigo_Local_Descarga"}}, {"Data Liberação Matéria Prima:", {"Data_Liberacao_Materia_Prima"}}});
    linha({{"Período Entrega/Embarque:", {"Periodo_Entrega_Embarque"}}, {"Qualificação da Programação:", {"Qualificacao_Programacao"}}});
    if (Didado_)
        linha({{"Situação:", {"Codigo_Situacao_Item"}}});
    else
        linha({{"Situação:", {"Codigo_Situacao_Item"}},
               {"Última NF:", {"Serie_Ultima_NF", "Numero_Ultima_NF", "Data_Ultima_Entrega_Embarque"}}});
    // Headings of the delivery columns. Their step of 47 gives 0, 47, 94 and 141, the same
    // positions the delivery fields use below; move both together.
    const char *const titulos[] = {"Data Entrega", "Quantidade", "Identificação Programação", "Identificação Programa Atual"};
    for (int i = 0; i < 4; ++i)
        resumo.addText(QStringLiteral("qrlCabecalho_%1").arg(i + 1), {i * 47.0, y, 46, 4}, QString::fromUtf8(titulos[i]))
            .setBold(true)
            .setFrame(FrameTop | FrameBottom);
    // After thirteen lines y is 65, so the band is 70 high, including the headings.
    resumo.setHeight(y + 5);

    SubDetail &entregas = r.addSubDetail(QStringLiteral("qrsdEntregas"), &itens_);
    // Limits the deliveries to those whose ID_Interpretacao equals that of the summary row being
    // printed.
    entregas.setLink(QStringLiteral("ID_Interpretacao"), QStringLiteral("ID_Interpretacao"));
    Band &entrega = entregas.band();
    // Seven slots of 4.5 make 31.5. The height is fixed, so unused slots still take their space.
    entrega.setHeight(7 * 4.5);
    for (int n = 1; n <= 7; ++n) {
        const double yl = (n - 1) * 4.5;
        const QString data = Coluna_Entrega("Dt_Entr_Embarque_Item_", n);
        const QString quantidade = Coluna_Entrega("Qtd_Entr_Embarque_Item_", n);
        TextItem &d = entrega.addField(QStringLiteral("qrdb") + data, {0, yl, 46, 4}, data);
        TextItem &q = entrega.addField(QStringLiteral("qrdb") + quantidade, {47, yl, 46, 4}, quantidade);
        // Didado's form skips this and prints date and quantity as stored. The lambdas copy the
        // column names because they run at print time, when these loop variables no longer exist.
        if (!Didado_) {
            d.setExpression([data](const ReportContext &c) { return Data_Entrega_Impressa(c.text(data)); });
            q.setExpression([quantidade](const ReportContext &c) {
                // The decimals digit exists only in the summary row, hence the main source. Blank
                // or non-numeric text converts to 0, which leaves the quantity undivided.
                return Quantidade_Entrega_Impressa(c.value(quantidade).toLongLong(),
                                                   c.mainSource()->value(QStringLiteral("Quantidade_Decimais")).toString().trimmed().toInt());
            });
        }
        entrega.addField(QStringLiteral("qrdb") + Coluna_Entrega("ID_Programacao_", n), {94, yl, 46, 4}, Coluna_Entrega("ID_Programacao_", n));
        entrega.addField(QStringLiteral("qrdb") + Coluna_Entrega("ID_Programacao_Atual_", n), {141, yl, 46, 4}, Coluna_Entrega("ID_Programacao_Atual_", n));
    }

    // Printed after an item's deliveries. Its fields are bound to resumo_ explicitly because the
    // delivery table has no such columns.
    Band &rodape = entregas.footer();
    double yr = 0;
    const char *const rodapes[][2] = {{"Codigo Freq. Fornec.:", "Codigo_Freq_Fornecimento"}, {"Fator Conversao:", "Fator_Conversao"},
                                      {"Alteração Técnica Item:", "Alteracao_Tecnica_Item"}, {"Código do Material:", "Codigo_Material"},
                                      {"Peso do Item:", "Peso_Item"}, {"Unid. de Medida Usada P. Peso:", "Unidade_Medida"}};
    for (const auto &par : rodapes) {
        rodape.addText(QStringLiteral("qrlRodape_") + QString::fromLatin1(par[1]), {0, yr, 55, 4}, QString::fromUtf8(par[0])).setBold(true);
        // The "qrdbRodape_" prefix keeps names apart from the summary band, where
        // Codigo_Freq_Fornecimento is already printed as "qrdbCodigo_Freq_Fornecimento".
        rodape.addText(QStringLiteral("qrdbRodape_") + QString::fromLatin1(par[1]), {56, yr, 60, 4}).setField(QString::fromLatin1(par[1]), &resumo_);
        yr += 4.5;
    }
    // The label names the item whose deliveries end here: its customer code.
    rodape.addText(QStringLiteral("qrlEmbarque_Item"), {120, 0, 30, 4}, QStringLiteral("Embarque Item:")).setBold(true);
    rodape.addText(QStringLiteral("qrdbEmbarque_Item"), {150, 0, 40, 4}).setField(QStringLiteral("Codigo_Item_Cliente"), &resumo_);
    // Starts below the six pairs, at 6 * 4.5 = 27.
    rodape.addText(QStringLiteral("qrlTexto_Informativo"), {0, yr, 55, 4}, QStringLiteral("Texto Informativo:")).setBold(true);
    yr += 4.5;
    for (int n = 1; n <= 3; ++n) {
        // Reuses the two-digit slot naming to reach Texto_Informativo_01 to 03 of the summary row.
        const QString campo = Coluna_Entrega("Texto_Informativo_", n);
        rodape.addText(QStringLiteral("qrdb") + campo, {0, yr, 190, 4}).setField(campo, &resumo_);
        yr += 4.5;
    }
    // Set last, once yr has passed the three texts: 27 + 4.5 + 13.5 = 45.
    rodape.setHeight(yr);
}
