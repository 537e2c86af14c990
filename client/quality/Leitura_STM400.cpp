/*
 * Cuts fixed-width lines into typed column values, then writes them row by row through a client
 * dataset. While reading, the I01, I02 and I03 lines fill a running certificate, and each later
 * value line takes a copy of it, so the order of the lines decides which certificate a value
 * belongs to. Tables of column positions drive the slicing. While writing, a record with a volume
 * creates or updates its own row, and a record without one updates the rows its certificate has at
 * that moment. Records are therefore written in file order.
 */
#include "client/quality/Leitura_STM400.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Encoding.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace LeituraSTM400 {

// Decides what becomes of a slice. Numero gives a decimal and drops a slice that is not all
// digits; the text forms pass the characters on, differing only in whether the outer blanks are
// cut.
enum class Forma { Numero, Texto, TextoAparado };

// One fixed slice of a record: 1-based first column, width, implied decimals.
struct CampoSTM400 {
    const char *coluna;
    int inicio;
    int largura;
    int decimais = 0;
    Forma forma = Forma::Numero;
};

// Ties the three characters that open a line to the slices read from it. Columns of the line that
// no slice covers are ignored.
struct TipoSTM400 {
    const char *tipo;
    std::vector<CampoSTM400> campos;
};

// The slices of an I04 line. They stand apart from tiposCertificado because that line also carries
// the volume number, which Ler_Texto_STM400 checks before it reads these. The two text fields keep
// leading zeros and blanks.
const CampoSTM400 kCamposVolume[] = {
    {"Taxa_Reducao_CEletr", 22, 5},
    {"Numero_Corrida_Aciaria_CEletr", 30, 6, 0, Forma::Texto},
    {"Peso_Material_CEletr", 36, 5},
    {"Peso_Liquido_MTon_CEletr", 51, 5},
    {"Peso_Bruto_MTon_CEletr", 56, 5},
    {"Compl_NumCorrAciaria_CEletr", 90, 1, 0, Forma::Texto},
};

// Lays out adjacent slices of seven columns, so only the first column and the decimals are given.
// Starting at 13, the first element takes columns 13 to 19, the second starts at 20 and the
// twelfth at 13 + 11 * 7 = 90. Adding or removing an element in the middle shifts those after it.
std::vector<CampoSTM400> composicao(int inicio, std::initializer_list<std::pair<const char *, int>> elementos)
{
    std::vector<CampoSTM400> campos;
    for (const auto &[coluna, decimais] : elementos) {
        campos.push_back({coluna, inicio, 7, decimais});
        inicio += 7;
    }
    return campos;
}

// The records that carry values of the whole certificate.
const std::vector<TipoSTM400> &tiposCertificado()
{
    // Built once, on the first call, and returned by reference, so the pointers handed to
    // lerCampos stay valid.
    static const std::vector<TipoSTM400> tipos = {
        {"I05",
         {{"Vlr_LETracaoAmb1_CEletr", 24, 5},
          {"Vlr_LETracaoAmb2_CEletr", 29, 5},
          {"Vlr_LRTracaoAmb1_CEletr", 34, 5},
          {"Vlr_LRTracaoAmb2_CEletr", 39, 5},
          {"Vlr_LELRTracaoAmb1_CEletr", 44, 5},
          {"Vlr_LELRTracaoAmb2_CEletr", 49, 5},
          {"Vlr_AlongTracaoAmb1_CEletr", 54, 3},
          {"Vlr_AlongTracaoAmb2_CEletr", 57, 3},
          {"Vlr_EstrTRAmbiente1_CEletr", 60, 3},
          {"Vlr_EstrTRAmbiente2_CEletr", 63, 3}}},
        {"I07",
         {{"Aval_TesteDobramento_CEletr", 8, 4, 0, Forma::Texto},
          {"Vlr_MedEnsaioDureza_CEletr", 20, 5},
          {"Vlr_Ind_EnsaioDureza1_CEletr", 28, 5},
          {"Vlr_Ind_EnsaioDureza2_CEletr", 33, 3},
          {"Vlr_Ind_EnsaioDureza3_CEletr", 38, 3}}},
        {"I08", {{"Temp_EnsaioChoque1_CEletr", 33, 3}, {"Temp_EnsaioChoque2_CEletr", 36, 3}}},
        {"I11",
         {{"Vlr_N_Med_Obtido_CEletr", 46, 4},
          {"Vlr_R_Med_Obtido_CEletr", 54, 4},
          {"Vlr_MedEmbutimento_CEletr", 62, 3},
          {"Esp_Camada_SupMed_CEletr", 90, 5, 2},
          {"Esp_Camada_InfMed_CEletr", 95, 5},
          {"Vlr_MCamada_InfMed_CEletr", 100, 5, 2},
          {"Vlr_MCamada_SupMed_CEletr", 105, 5, 2}}},
        {"I12", composicao(13, {{"Perc_Carbono_CEletr", 2},
                                {"Perc_Silicio_CEletr", 3},
                                {"Perc_Manganes_CEletr", 2},
                                {"Perc_Fosforo_CEletr", 3},
                                {"Perc_Enxofre_CEletr", 3},
                                {"Perc_Aluminio_CEletr", 3},
                                {"Perc_Cobre_CEletr", 3},
                                {"Perc_Niobio_CEletr", 3},
                                {"Perc_Vanadio_CEletr", 3},
                                {"Perc_Titanio_CEletr", 3},
                                {"Perc_Cromo_CEletr", 3},
                                {"Perc_Niquel_CEletr", 3}})},
        {"I13", composicao(4, {{"Perc_Molibidenio_CEletr", 4},
                               {"Perc_Estanho_CEletr", 6},
                               {"Perc_Nitrogenio_CEletr", 8},
                               {"Perc_Hidrogenio_CEletr", 12},
                               {"Perc_Cobalto_CEletr", 6},
                               {"Perc_Arsenio_CEletr", 6},
                               {"Perc_Oxigenio_CEletr", 8},
                               {"Perc_Borio_CEletr", 8},
                               {"Perc_Calcio_CEletr", 8},
                               {"Perc_Astatinio_CEletr", 6},
                               {"Perc_Antimonio_CEletr", 4},
                               {"Vlr_Carbono_Equiv_CEletr", 4}})},
        {"TC1",
         {{"Qtd_Produtos_CEletr", 4, 6},
          {"Peso_Total_Mat_CEletr", 16, 6},
          {"PesoTot_MetroTon_Liq_CEletr", 34, 6},
          {"PesoTot_MetroTon_Brut_CEletr", 40, 6}}},
    };
    return tipos;
}

// Turns the 1-based column into the 0-based index of mid: (4, 9) gives columns 4 to 12. A line
// that ends early gives a shorter or empty slice, not an error.
QString fatia(const QString &linha, int inicio, int largura) { return linha.mid(inicio - 1, largura); }

// Digits alone once trimmed; anything else (blank included) is no number.
bool digitos(const QString &texto, qint64 &valor)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return false;
    // Checked by hand because toLongLong would also take a sign. A blank between digits is refused
    // too.
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    bool ok = false;
    // Digits that do not fit in 64 bits leave ok false, so an overflow counts as no number.
    valor = t.toLongLong(&ok);
    return ok;
}

// Appends to valores what the slices from inicio up to, but not including, fim hold. The pointer
// pair lets the fixed array and the vectors of the type table share this loop.
void lerCampos(const QString &linha, const CampoSTM400 *inicio, const CampoSTM400 *fim, std::vector<Valor_STM400> &valores)
{
    for (const CampoSTM400 *c = inicio; c != fim; ++c) {
        const QString texto = fatia(linha, c->inicio, c->largura);
        Valor_STM400 v;
        v.Coluna = QString::fromLatin1(c->coluna);
        if (c->forma == Forma::Numero) {
            qint64 n = 0;
            if (!digitos(texto, n))
                continue; // the column keeps its value
            v.Tipo_Valor = Valor_STM400::Tipo::Numero;
            // The file has no decimal point: "0000123" with 3 decimals becomes 123 / 1000 = 0.123.
            v.Numero = vx::Decimal::fromMantissa(n, c->decimais);
        } else {
            // Unlike a number, a text is passed on even when blank, so it replaces what the column
            // held.
            v.Texto = c->forma == Forma::TextoAparado ? texto.trimmed() : texto;
        }
        valores.push_back(std::move(v));
    }
}

// Finds the rows of a record by sender, receiver, order, item, certificate number and invoice.
// With a volume the search narrows to that volume; with volume 0 it covers the volumes of the
// certificate.
QString selectCertificado(const Registro_STM400 &r, const QString &transmissor, const QString &receptor)
{
    const Certificado_STM400 &c = r.Certificado;
    // The values go into a single arg call, which fills the places in one pass, so a "%1" inside a
    // value is not taken for a placeholder.
    QString s = QStringLiteral("Select *  From CQ_Certificado_Receb_Eletr  Where Transmissor_CEletr = %1    and Receptor_CEletr = %2"
                               "    and Encomenda_CEletr = %3    and Encomenda_Item_CEletr = %4    and Numero_CEletr = %5"
                               "    and Nota_Fiscal_CEletr = %6")
                    .arg(vx::sqlText(transmissor), vx::sqlText(receptor), vx::sqlNumber(c.Encomenda), vx::sqlNumber(c.Encomenda_Item),
                         vx::sqlNumber(c.Numero), vx::sqlNumber(c.Nota_Fiscal));
    if (r.Volume > 0)
        s += QStringLiteral("    and Numero_Volume_CEletr = ") + vx::sqlText(QString::number(r.Volume));
    return s + QStringLiteral("    and ID_Lote Is Null");
}

// Expects the dataset to be in append or edit already; the caller posts.
void escreverValores(vx::ClientDataSet &ds, const std::vector<Valor_STM400> &valores)
{
    for (const Valor_STM400 &v : valores) {
        vx::Field *f = ds.fieldByName(v.Coluna);
        if (v.Tipo_Valor == Valor_STM400::Tipo::Numero)
            f->setAsDecimal(v.Numero);
        else
            f->setAsString(v.Texto);
    }
}

} // namespace LeituraSTM400

using namespace LeituraSTM400;

// Keeps the running certificate in atual while it goes through the lines. A throw abandons the
// whole file, so the caller never gets half of its records. Lines of other types are counted in
// Linhas but give no record.
Arquivo_STM400 Ler_Texto_STM400(const QByteArray &conteudo, const QString &nomeArquivo, int anoAtual)
{
    // "A\nB\n" splits into "A", "B" and an empty piece; dropping the last leaves the two real
    // lines.
    QStringList linhas = vx::decode(conteudo, vx::Charset::Windows1252).split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast(); // the line break that ends the last line
    Arquivo_STM400 arquivo;
    arquivo.Linhas = int(linhas.size());
    Certificado_STM400 atual;
    for (int i = 0; i < linhas.size(); ++i) {
        QString linha = linhas[i];
        // Files with CR LF breaks keep the CR after the split, and it could end up inside a text
        // slice.
        if (linha.endsWith(QLatin1Char('\r')))
            linha.chop(1);
        const int numeroLinha = i + 1;
        // The numbers that identify the certificate must be numbers: the file is refused.
        const auto obrigatorio = [&](int inicio, int largura) {
            const QString texto = fatia(linha, inicio, largura);
            qint64 n = 0;
            if (!digitos(texto, n))
                throw Erro_Arquivo_STM400(QStringLiteral("Arquivo %1, linha %2: valor não numérico '%3'")
                                              .arg(nomeArquivo)
                                              .arg(numeroLinha)
                                              .arg(texto)
                                              .toStdString());
            return n;
        };
        const QString tipo = linha.left(3);
        if (tipo == QLatin1String("I01")) {
            // Starts from blank, so that the I02 and I03 data of the previous certificate do not
            // pass to this one.
            atual = Certificado_STM400{};
            atual.Encomenda = obrigatorio(4, 5);
            atual.Encomenda_Item = obrigatorio(15, 2);
            atual.Numero = obrigatorio(57, 7);
            atual.Nota_Fiscal = obrigatorio(64, 6);
            // Called only for its check: without it, letters would become 0 in toInt and be
            // reported as an invalid date instead of a non-numeric value.
            obrigatorio(70, 6);
            const QString data = fatia(linha, 70, 6).trimmed();
            // The digits are year, month, day: "240131" gives month 1 and day 31 of the expanded
            // year 24.
            const QDate emissao(vx::expandTwoDigitYear(data.left(2).toInt(), anoAtual), data.mid(2, 2).toInt(), data.mid(4, 2).toInt());
            // The check above ignores outer blanks, so " 24013" passes it with five digits and is
            // caught by the size. "240230" has six but names no real day.
            if (data.size() != 6 || !emissao.isValid())
                throw Erro_Arquivo_STM400(
                    QStringLiteral("Arquivo %1, linha %2: data inválida '%3'").arg(nomeArquivo).arg(numeroLinha).arg(fatia(linha, 70, 6)).toStdString());
            atual.Data_Emissao = QDateTime(emissao, QTime(0, 0));
        } else if (tipo == QLatin1String("I02")) {
            atual.Aplicacao = fatia(linha, 4, 60).trimmed();
            atual.Codigo_Tipo_Prod = fatia(linha, 64, 3).trimmed();
        } else if (tipo == QLatin1String("I03")) {
            atual.Dimensoes = fatia(linha, 4, 76).trimmed();
            // Required, unlike the measured values of the later records: a blank here refuses the
            // file.
            atual.Temperatura = obrigatorio(85, 3);
            atual.Tempo_Encharque = obrigatorio(94, 3);
        } else if (tipo == QLatin1String("I04")) {
            qint64 volume = 0;
            // An I04 without a positive volume is skipped, not refused. It must not go on with 0,
            // since that marks a certificate-level record and its values would be written to every
            // row found for the certificate.
            if (!digitos(fatia(linha, 4, 9), volume) || volume <= 0)
                continue;
            // Copies the certificate as it stands now; an I02 or I03 further down does not change
            // this record.
            Registro_STM400 r{numeroLinha, tipo, atual, volume, {}};
            lerCampos(linha, std::begin(kCamposVolume), std::end(kCamposVolume), r.Valores);
            arquivo.Registros.push_back(std::move(r));
        } else {
            for (const TipoSTM400 &t : tiposCertificado()) {
                if (tipo != QLatin1String(t.tipo))
                    continue;
                Registro_STM400 r{numeroLinha, tipo, atual, 0, {}};
                lerCampos(linha, t.campos.data(), t.campos.data() + t.campos.size(), r.Valores);
                arquivo.Registros.push_back(std::move(r));
            }
        }
    }
    return arquivo;
}

// Messages carry the bare file name, not the folder. The file is opened without text translation,
// so CRs reach Ler_Texto_STM400, which cuts them.
Arquivo_STM400 Ler_Arquivo_STM400(const QString &caminho, int anoAtual)
{
    QFile f(caminho);
    const QString nome = QFileInfo(caminho).fileName();
    if (!f.open(QIODevice::ReadOnly))
        throw Erro_Arquivo_STM400(QStringLiteral("Arquivo %1: não foi possível abrir (%2)").arg(nome, f.errorString()).toStdString());
    return Ler_Texto_STM400(f.readAll(), nome, anoAtual);
}

namespace LeituraSTM400 {

// Selects the rows of one record, changes them in the dataset and applies them at once, so the
// records that follow find them in the table. Refused changes are added to resultado.
void gravarRegistro(const Registro_STM400 &r, const QString &transmissor, const QString &receptor, vx::ClientDataSet &dataSet,
                    Resultado_Gravacao_STM400 &resultado)
{
    dataSet.close();
    dataSet.setCommandText(selectCertificado(r, transmissor, receptor));
    dataSet.open();
    if (r.Volume > 0) {
        if (dataSet.isEmpty())
            dataSet.append();
        else
            dataSet.edit();
        const Certificado_STM400 &c = r.Certificado;
        const auto texto = [&](const char *coluna, const QString &v) { dataSet.fieldByName(QLatin1String(coluna))->setAsString(v); };
        const auto inteiro = [&](const char *coluna, qint64 v) { dataSet.fieldByName(QLatin1String(coluna))->setAsInteger(v); };
        // The search columns are written as well: a certificate-level record later in the file
        // finds a new row only through them.
        texto("Transmissor_CEletr", transmissor);
        texto("Receptor_CEletr", receptor);
        inteiro("Encomenda_CEletr", c.Encomenda);
        inteiro("Encomenda_Item_CEletr", c.Encomenda_Item);
        inteiro("Numero_CEletr", c.Numero);
        inteiro("Nota_Fiscal_CEletr", c.Nota_Fiscal);
        // The same text the select compares with: "000000123" in the file is written and searched
        // as "123".
        texto("Numero_Volume_CEletr", QString::number(r.Volume));
        // The date is unset when no I01 came before the record; the column is then left alone.
        if (c.Data_Emissao.isValid())
            dataSet.fieldByName(QStringLiteral("Data_Emissao_CEletr"))->setAsDateTime(c.Data_Emissao);
        texto("Aplicacao_CEletr", c.Aplicacao);
        texto("Codigo_Tipo_Prod_CEletr", c.Codigo_Tipo_Prod);
        texto("Dimensoes_CEletr", c.Dimensoes);
        inteiro("Vlr_TempTratTerm_CEletr", c.Temperatura);
        inteiro("Tempo_Encharque_CEletr", c.Tempo_Encharque);
        escreverValores(dataSet, r.Valores);
        dataSet.post();
    } else {
        // The same values go to each row found. When none is found nothing changes, and that does
        // not count as refused.
        for (dataSet.first(); !dataSet.eof(); dataSet.next()) {
            dataSet.edit();
            escreverValores(dataSet, r.Valores);
            dataSet.post();
        }
    }
    if (dataSet.changeCount() > 0) {
        // Returns how many changes were refused: if one row out of three is, Recusados grows by 1
        // and the other two stay written.
        const int recusados = dataSet.applyUpdates(-1);
        resultado.Recusados += recusados;
        // Drops the refused changes, so they do not remain pending in the dataset that the next
        // record uses.
        if (recusados > 0)
            dataSet.cancelUpdates();
    }
}

} // namespace LeituraSTM400

// Writes the records one at a time; a failure is counted and the next record still gets its turn.
// Only the first refusal message is kept. linhaGravada is called after refused records too, so it
// measures progress, not success.
Resultado_Gravacao_STM400 Gravar_Registros_STM400(const Arquivo_STM400 &arquivo, const QString &transmissor,
                                                  const QString &receptor, vx::ClientDataSet &dataSet,
                                                  const std::function<void(int)> &linhaGravada)
{
    Resultado_Gravacao_STM400 resultado;
    // The dataset belongs to the caller, so its handler is kept and put back at the end. The one
    // set here refers to the local resultado and must not outlive this call.
    const auto anterior = dataSet.onReconcileError;
    dataSet.onReconcileError = [&resultado](vx::ClientDataSet &, const vx::ReconcileError &e) {
        if (resultado.Primeira_Recusa.isEmpty())
            resultado.Primeira_Recusa = e.message;
    };
    for (const Registro_STM400 &r : arquivo.Registros) {
        try {
            gravarRegistro(r, transmissor, receptor, dataSet, resultado);
        } catch (const std::exception &e) {
            // A record the server will not read or write is refused like a refused change.
            ++resultado.Recusados;
            if (resultado.Primeira_Recusa.isEmpty())
                resultado.Primeira_Recusa = QString::fromUtf8(e.what());
        }
        // Also reached after an exception, so a row left in edit is not carried into the next
        // record.
        dataSet.close();
        if (linhaGravada)
            linhaGravada(r.Linha);
    }
    dataSet.onReconcileError = anterior;
    return resultado;
}

// Upper-casing comes first, so ".txt" is matched too: "in/cert1.txt" becomes "in/CERT1.OK".
QString Nome_Arquivo_Lido_STM400(const QString &nome)
{
    const QFileInfo info(nome);
    QString novo = info.fileName().toUpper();
    novo.replace(QStringLiteral(".TXT"), QStringLiteral(".OK"));
    // Cut from the given text by length, so the folder keeps its own case and separators.
    const QString pasta = nome.left(nome.size() - info.fileName().size());
    return pasta + novo;
}
