/*
 * Builds the lines of the SPED text files and holds the formatting rules and SQL pieces that the
 * block writers share. A record goes through Escrever_Registro, which sends the line to the output
 * and raises its register's counter. The block and file totals are sums of those counters, so
 * Encerrar_Bloco has to come after the block's last record. Product codes are padded both in C++
 * and in SQL from a run of zeros chosen by the period's start, so that both forms give a product
 * the same code.
 */
#include "client/tax/Arquivo_SPED.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"

#include "platform/files/TextFileOutput.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"

#include <QDialog>
#include <QDir>

QStringList Contas_PIS_COFINS(bool PIS, int ID_Empresa)
{
    const Vetor_Dinamico_Padrao contas =
        PIS ? Select_Generico_Linha_SCT(QStringLiteral("Select IsNull(ID_CContabil_PIS_a_Recuperar, ''), IsNull(ID_CContabil_PIS_a_Recolher, '')"
                                                       "  From CT_Parametro  Where ID_Empresa = %1")
                                            .arg(ID_Empresa))
            : Select_Generico_Linha_SCT(QStringLiteral("Select IsNull(ID_CContabil_COFINS_a_Recuperar, ''), IsNull(ID_CContabil_COFINS_a_Recolher, '')"
                                                       "  From CT_Parametro  Where ID_Empresa = %1")
                                            .arg(ID_Empresa));
    return {contas.value(0), contas.value(1)};
}

void Gerar_Arquivo_SPED(QDialog &Janela, const QString &Nome, const std::function<void(const QString &Caminho)> &Gerar)
{
    // Exceptions of whatever type thrown by Gerar end here, so accept() is reached only when it
    // returned normally.
    try {
        Gerar(QDir::fromNativeSeparators(Nome));
    } catch (...) {
        // The wait window is hidden and the temporary file gone by now; the window stays open.
        vx::warning(vx::currentExceptionText());
        return;
    }
    vx::information(QStringLiteral("Arquivo ") + Nome + QStringLiteral(" gerado com sucesso"));
    Janela.accept();
}

void Arquivo_SPED::Escrever_Registro(const QString &Registro, const QStringList &Campos)
{
    // The line is written before it is counted, so a write that throws leaves the totals
    // unchanged.
    Saida_.writeLine(Linha(Registro, Campos));
    ++Totais_[Registro];
}

void Arquivo_SPED::Encerrar_Bloco(QChar Bloco, int Largura)
{
    const QString Registro = QString(Bloco) + QStringLiteral("990");
    // The closing line is not in the counters yet, hence the + 1: after 5 records of the block and
    // Largura 9 it writes "000000006", and Escrever_Registro then brings the counted total to 6.
    Escrever_Registro(Registro, {Preencher_Zeros_Esquerda(QString::number(Total_Linhas_Bloco(Bloco) + 1), Largura)});
}

int Arquivo_SPED::Total_Linhas_Bloco(QChar Bloco) const
{
    int total = 0;
    for (auto it = Totais_.cbegin(); it != Totais_.cend(); ++it)
        if (it.key().startsWith(Bloco))
            total += it.value();
    return total;
}

int Arquivo_SPED::Total_Linhas() const
{
    int total = 0;
    for (int n : Totais_)
        total += n;
    return total;
}

QString Arquivo_SPED::Linha(const QString &Registro, const QStringList &Campos)
{
    QString linha = QLatin1Char('|') + Campo(Registro) + QLatin1Char('|');
    // An empty field still gets its bar, which keeps the later fields in position: "0100" with
    // {"A", "", "B"} gives "|0100|A||B|".
    for (const QString &c : Campos)
        linha += Campo(c) + QLatin1Char('|');
    return linha;
}

QString Arquivo_SPED::Campo(const QString &Texto)
{
    QString t = Texto;
    for (QChar &c : t)
        if (c == QLatin1Char('|') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return t;
}

QString Arquivo_SPED::Valor(const vx::Decimal &Valor, const QString &Mascara) { return vx::formatFloat(Mascara, Valor); }

QString Arquivo_SPED::Data(const QDate &Data) { return Formatar_Data_DDMMAAAA(Data); }

QString Arquivo_SPED::Versao_do_Layout(const QDate &Inicio)
{
    // 2012 is the one year with two versions: a period starting in June gives "005", in July
    // "006".
    switch (Inicio.year()) {
    case 2009: return QStringLiteral("002");
    case 2010: return QStringLiteral("003");
    case 2011: return QStringLiteral("004");
    case 2012: return Inicio.month() <= 6 ? QStringLiteral("005") : QStringLiteral("006");
    case 2013: return QStringLiteral("007");
    case 2014: return QStringLiteral("008");
    case 2015: return QStringLiteral("009");
    default: return QStringLiteral("010");
    }
}

QString Arquivo_SPED::Zeros_a_Esquerda_Produto(const QDate &Inicio)
{
    // Code widths are one more than these zeros: 60 up to March 2012, 20 in April 2012, 18 from
    // May 2012.
    int zeros = 59;
    if (Inicio.year() > 2012 || (Inicio.year() == 2012 && Inicio.month() >= 5))
        zeros = 17;
    else if (Inicio.year() == 2012 && Inicio.month() == 4)
        zeros = 19;
    return QString(zeros, QLatin1Char('0'));
}

QString Arquivo_SPED::Codigo_Produto(qint64 ID_Produto, const QDate &Inicio)
{
    return Preencher_Zeros_Esquerda(QString::number(ID_Produto), Zeros_a_Esquerda_Produto(Inicio).size() + 1);
}

// TIPO_ITEM by the subgroup of the product's type (TP); Sem_Produto: "09" for an item without one.
QString Coluna_Tipo_Item(bool Sem_Produto)
{
    // A null subgroup matches none of the lists or equalities, so an item without a type reaches
    // the added When, or falls to '04' when that When is left out.
    return QStringLiteral("Case When TP.ID_SubGrupo_Produto in (1, 2, 3, 4, 5, 6, 12) Then '04' When TP.ID_SubGrupo_Produto = 7 Then '05'"
                          " When TP.ID_SubGrupo_Produto in (10, 11) Then '02' When TP.ID_SubGrupo_Produto = 8 Then '07'%1 Else '04' End")
        .arg(Sem_Produto ? QStringLiteral(" When TP.ID_Tipo_Produto is null Then '09'") : QString());
}

// The product code of a column, the period's width.
QString Coluna_Produto(const QString &Coluna, const QString &Zeros)
{
    // Product 123 with 17 zeros makes 20 characters, of which Right keeps 18: fifteen zeros and
    // 123, as in Codigo_Produto.
    return QStringLiteral("Right('%1' + Cast(%2 As VarChar(60)), %3)").arg(Zeros, Coluna).arg(Zeros.size() + 1);
}

// The book's rows (L) of the company in the period that are not cancelled.
QString Filtro_Livro(int Empresa, const QDate &Inicio, const QDate &Fim)
{
    return QStringLiteral("L.ID_Empresa = %1    and L.ID_Status_Mercadoria <> 3    and L.Data_de_Entrada_ou_Saida >= %2"
                          "    and L.Data_de_Entrada_ou_Saida <= %3")
        .arg(vx::sqlNumber(Empresa), vx::sqlDate(Inicio), vx::sqlPeriodEnd(Fim));
}

// The book rows (L) of none of the natures (those not found, 0, exclude nothing).
QString Fora_das_Naturezas(const QList<int> &Naturezas)
{
    // The leading 0 keeps the list from being empty, which SQL would reject: {12, 0, 15} gives "0,
    // 12, 15".
    QStringList ids = {QStringLiteral("0")};
    for (int n : Naturezas)
        if (n > 0)
            ids << vx::sqlNumber(n);
    return QStringLiteral("L.ID_Entrada_Saida not in (%1)").arg(ids.join(QStringLiteral(", ")));
}
