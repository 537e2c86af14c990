/*
 * Writes one company's GIA declaration for a month to a fixed-width text file. The button handler
 * checks the inputs, sets the fixed texts of the records and has Montar_Arquivo build all the
 * lines in memory; after that it writes the file and tells the server to stamp the generation
 * time. Montar_Arquivo reads the declaration and its detail tables once and nests them by
 * comparing keys. Parent records carry the counts of their children, so the children are built
 * first and appended after the parent. The record texts are members, which must be set before
 * Montar_Arquivo runs.
 */
#include "client/tax/UfrmLF_GIA_Geracao_Arquivo.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Documentos.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/tax/Janela_GIA.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/files/FixedWidthLine.h"
#include "platform/files/TextFileOutput.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDir>
#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>

#include <map>
#include <vector>

namespace {

// The sub-items whose registrations the declaration lists (records 25).
bool Lista_Inscricoes_GIA(int SubItem)
{
    // Sub-items outside this list get no record 25. 210 and 211 can get records 26 instead, and
    // 701 and 702 records 27.
    static const int lista[] = {218, 219, 704, 705, 706, 707, 729, 730};
    return std::find(std::begin(lista), std::end(lista), SubItem) != std::end(lista);
}

// The rows of a select on the tax-books module, read whole.
struct Linhas_GIA {
    vx::ClientDataSet Tabela;
    // The dataset is named after its provider with the first three letters replaced: dspLF_GIA
    // gives cdsLF_GIA.
    Linhas_GIA(const QString &Provider, const QString &Sentenca) : Tabela(QStringLiteral("cds") + Provider.mid(3))
    {
        Abrir_Tabela(Tabela, QStringLiteral("SLF"), Provider, Sentenca);
    }
    template <class F>
    void Para_Cada(F &&f)
    {
        // Each call starts again at the first row, so an inner table can be walked once for every
        // outer row. The callback gets the table itself, standing on the current row, and must not
        // move that table's cursor; nested walks need different tables.
        for (Tabela.first(); !Tabela.eof(); Tabela.next())
            f(Tabela);
    }
};

// A null amount counts as zero, so optional columns left blank still fill their place in the
// record.
vx::Decimal Valor_GIA(const vx::ClientDataSet &t, const char *Campo)
{
    const vx::Field *f = t.fieldByName(QLatin1String(Campo));
    return f->isNull() ? vx::Decimal() : f->asDecimal();
}

int Inteiro_GIA(const vx::ClientDataSet &t, const char *Campo) { return int(t.fieldByName(QLatin1String(Campo))->asInteger()); }
// Trimmed, so that padding blanks neither break the key comparisons nor shift a fixed-width field.
QString Texto_GIA(const vx::ClientDataSet &t, const char *Campo) { return t.fieldByName(QLatin1String(Campo))->asString().trimmed(); }

// Takes 64 bits so that row counts and list sizes pass through without being narrowed.
QString Digitos_GIA(qint64 Numero) { return QString::number(Numero); }

} // namespace

TfrmLF_GIA_Geracao_Arquivo::TfrmLF_GIA_Geracao_Arquivo(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmLF_GIA_Geracao_Arquivo"));
    setWindowTitle(QStringLiteral("Geração Arquivo GIA"));
    vx::FormBuilder form(this);
    {
        auto periodo = form.row();
        edtMes = periodo.field<QLineEdit>(QStringLiteral("Mês"), QStringLiteral("edtMes"));
        edtAno = periodo.field<QLineEdit>(QStringLiteral("Ano"), QStringLiteral("edtAno"));
        // Month and year cannot be typed here; showEvent fills them from what the opener has set.
        edtMes->setEnabled(false);
        edtAno->setEnabled(false);
        periodo.stretch();
    }
    FneArquivo_GIA = form.field(QStringLiteral("Arquivo"), QStringLiteral("FneArquivo_GIA"), new vx::DirectoryEdit);
    FneArquivo_GIA->setSaveFile(QStringLiteral("Arquivo Pré-Formatado GIA"), QStringLiteral("PRF"), QStringLiteral("Arquivos GIA (*.PRF)"));
    // The handler checks and uses Caminho_do_Arquivo, not the box, so this hook is what keeps the
    // two equal.
    FneArquivo_GIA->onChange = [this](const QString &texto) { Caminho_do_Arquivo = texto.trimmed(); };
    auto botoes = form.row();
    botoes.stretch();
    btnGerar_GIA = botoes.button(QStringLiteral("btnGerar_GIA"), QStringLiteral("&Gerar GIA"), [this] { btnGerar_GIAClick(); });
}

// Qt sends a show event each time the window is shown, so shown_ limits the reading of the
// properties to the first one. If a property is missing, its box stays empty and btnGerar_GIAClick
// stops with a message.
void TfrmLF_GIA_Geracao_Arquivo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    if (const QVariant v = vx::takeProperty(this, "Mes"); v.isValid())
        edtMes->setText(v.toString());
    if (const QVariant v = vx::takeProperty(this, "Ano"); v.isValid())
        edtAno->setText(v.toString());
}

QString TfrmLF_GIA_Geracao_Arquivo::Formatar_Valor_GIA(const vx::Decimal &Valor)
{
    // Zero and negative amounts alike become fifteen zeros, so no minus sign gets into a record.
    if (Valor <= vx::Decimal())
        return QString(15, QLatin1Char('0'));
    // In cents: "1234.50" is written 123450.
    const QString digitos = Valor.toString(2).remove(QLatin1Char('.'));
    // The two decimals have to be there before the point is removed, since the field has no
    // separator: 5 becomes 5.00 and then 500, which is filled to 15 places.
    return vx::FixedWidthLine::fill(QStringLiteral("Valor"), digitos, 15, vx::FixedWidthLine::Fill::Number);
}

void TfrmLF_GIA_Geracao_Arquivo::btnGerar_GIAClick()
{
    if (edtMes->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar o Mês para Geração da GIA"));
        edtMes->setFocus();
        return;
    }
    if (edtAno->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar o Ano para a Geração da GIA"));
        edtAno->setFocus();
        return;
    }
    if (Caminho_do_Arquivo.isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar o nome do Arquivo à ser Gerado"));
        FneArquivo_GIA->setFocus();
        return;
    }
    // Set on each click, before Montar_Arquivo reads them. Their lengths matter, because they
    // count towards the fixed record widths: in record 01, the type, document and two version
    // texts take 2, 2, 4 and 4 of the 30 characters.
    Tipo_CR01 = QStringLiteral("01");
    Tipo_CR05 = QStringLiteral("05");
    Tipo_CR10 = QStringLiteral("10");
    Tipo_CR14 = QStringLiteral("14");
    Tipo_CR18 = QStringLiteral("18");
    Tipo_CR20 = QStringLiteral("20");
    Tipo_CR25 = QStringLiteral("25");
    Tipo_CR26 = QStringLiteral("26");
    Tipo_CR27 = QStringLiteral("27");
    Tipo_Docto = QStringLiteral("01");
    Versao_Front_End = QStringLiteral("0000");
    Versao_Pref = QStringLiteral("0210");
    Origem_PreDig = QStringLiteral("0");
    Chave_Interna = QString(32, QLatin1Char('0'));

    // The whole file is made before anything is written, and written to its place only when
    // complete: an error leaves no file (and an earlier one as it was) and no stamp.
    int empresa = 0;
    try {
        const QStringList linhas = Montar_Arquivo(int(vx::strToInt(edtAno->text())), int(vx::strToInt(edtMes->text())), empresa);
        // An empty list means that the period has no declaration. The handler leaves before the
        // output is created, and the dialog stays open.
        if (linhas.isEmpty()) {
            vx::information(QStringLiteral("Não existem informações a serem processadas com os parâmetros informados, verifique!"));
            return;
        }
        // The path may hold the platform's own separators, which are turned into the forward
        // slashes Qt works with.
        vx::TextFileOutput arquivo(QDir::fromNativeSeparators(Caminho_do_Arquivo));
        for (const QString &linha : linhas)
            arquivo.writeLine(linha);
        arquivo.commit();
    } catch (...) {
        vx::warning(vx::currentExceptionText());
        return;
    }
    // The stamp is requested after the commit, so a failed write leaves the server's record
    // untouched. The company is the one Montar_Arquivo read from the declaration, which is why it
    // comes back through a parameter.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("atualizar_data_e_hora_geracao_arquivo"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(empresa));
    Adicionar_Elemento_XML(comando, QStringLiteral("ano"), edtAno->text());
    Adicionar_Elemento_XML(comando, QStringLiteral("mes"), edtMes->text());
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SLF, comando);
    // The file exists by now whatever the server answered, so its message comes first and a
    // refusal is reported as a second one.
    vx::information(QStringLiteral("Arquivo ") + Caminho_do_Arquivo + QStringLiteral(" gerado"));
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    // The dialog closes even when the stamp was refused. The earlier exits return without closing,
    // so the user can correct the input and try again.
    accept();
}

QStringList TfrmLF_GIA_Geracao_Arquivo::Montar_Arquivo(int Ano, int Mes, int &Empresa)
{
    using L = vx::FixedWidthLine;
    // The alias is needed in the joined selects, where a column such as ID_Empresa exists in both
    // tables; the selects on a single table use the condition without one.
    const auto periodo_de = [&](const QString &alias) { return TfrmLF_GIA_Padrao::Condicao_Periodo(frmMain->Empresa_Atual, Ano, Mes, alias); };
    const QString periodo = periodo_de({});
    Linhas_GIA gia(QStringLiteral("dspLF_GIA"),
                   QStringLiteral("Select G.*, E.CNPJ_Empresa, E.Inscricao_Estadual_Empresa From LF_GIA G"
                                  " Join PG_Empresa E On E.ID_Empresa = G.ID_Empresa Where ")
                       + periodo_de(QStringLiteral("G")));
    // Without a declaration no detail is read, and Empresa keeps the caller's value.
    if (gia.Tabela.isEmpty())
        return {};
    const vx::ClientDataSet &g = gia.Tabela;
    Empresa = Inteiro_GIA(g, "ID_Empresa");
    // The clock is read once, so the date and the time in record 01 belong to the same instant,
    // even around midnight.
    Data_e_Hora_Geracao_Arquivo = vx::now();
    const int regime = int(vx::strToInt(Texto_GIA(g, "Regime_Tributario")));
    const QString inscricao = Remover_Pontuacao(Texto_GIA(g, "Inscricao_Estadual_Empresa"));
    const QString cnpj = Remover_Pontuacao(Texto_GIA(g, "CNPJ_Empresa"));
    const QString referencia = Texto_GIA(g, "Referencia"), referenciaInicial = Texto_GIA(g, "Referencia_Inicial");
    // Turns a reference from month and year into year and month: 032024 gives 2024 and 03, so
    // 202403.
    const auto anoMes = [](const QString &r) { return r.mid(2, 4) + r.left(2); };

    // The detail tables are read whole here and matched in memory further down, so the nested
    // loops send no select per row. Each has its own cursor, which the nesting relies on.
    Linhas_GIA cfops(QStringLiteral("dspLF_GIA_Detalhe_CFOP"), QStringLiteral("Select * From LF_GIA_Detalhe_CFOP Where ") + periodo
                                                                   + QStringLiteral(" Order By ID_Empresa, Ano, Mes, CFOP"));
    // The join supplies the national state code that record 14 carries, and the order makes the
    // states of a CFOP follow that code.
    Linhas_GIA estados(QStringLiteral("dspLF_GIA_Detalhe_Interestadual"),
                       QStringLiteral("Select I.*, E.Codigo_Estado_na_Uniao From LF_GIA_Detalhe_Interestadual I"
                                      " Join PG_Estado E On E.ID_Pais = I.ID_Pais and E.Codigo_Estado = I.Codigo_Estado Where ")
                           + periodo_de(QStringLiteral("I"))
                           + QStringLiteral(" Order By I.CFOP, E.Codigo_Estado_na_Uniao"));
    // The Left Join keeps invoices without a municipality; an inner join would drop their records
    // 18 and lower the count in record 14.
    Linhas_GIA notas(QStringLiteral("dspLF_GIA_Detalhe_Zona_Franca"),
                     QStringLiteral("Select Z.*, M.Codigo_Municipio_na_Uniao From LF_GIA_Detalhe_Zona_Franca Z Left Join PG_Municipio M"
                                    " On M.ID_Pais = Z.ID_Pais and M.Codigo_Estado = Z.Codigo_Estado and M.ID_Municipio = Z.ID_Municipio Where ")
                         + periodo_de(QStringLiteral("Z"))
                         + QStringLiteral(" Order By Z.CFOP, Z.ID_Pais, Z.Codigo_Estado, Z.CNPJ_Destinatario, Z.Numero_Nota_Fiscal"));
    Linhas_GIA ocorrencias(QStringLiteral("dspLF_GIA_Ocorrencia"), QStringLiteral("Select * From LF_GIA_Ocorrencia Where ") + periodo
                                                                       + QStringLiteral(" Order By Codigo_SubItem, Apuracao_ICMS_Propria_ou_ST"));
    Linhas_GIA inscricoes(QStringLiteral("dspLF_GIA_Ocorrencia_IE"), QStringLiteral("Select * From LF_GIA_Ocorrencia_IE Where ") + periodo
                                                                         + QStringLiteral(" Order By Codigo_SubItem, Inscricao_Estadual"));
    Linhas_GIA substitutos(QStringLiteral("dspLF_GIA_Ocorrencia_IE_Substituto"),
                           QStringLiteral("Select * From LF_GIA_Ocorrencia_IE_Substituto Where ") + periodo
                               + QStringLiteral(" Order By Codigo_SubItem, Numero_Nota_Fiscal"));
    Linhas_GIA substituidos(QStringLiteral("dspLF_GIA_Ocorrencia_IE_Substituido"),
                            QStringLiteral("Select * From LF_GIA_Ocorrencia_IE_Substituido Where ") + periodo
                                + QStringLiteral(" Order By Codigo_SubItem, Numero_Nota_Fiscal"));

    QStringList linhas;
    // The fields add up to the 30 given to finish: 2 + 2 + 8 + 6 + 4 + 4 + 4. Q05 is 1 because the
    // file holds a single record 05.
    linhas << L()
                  .exact(QStringLiteral("CR"), Tipo_CR01)
                  .exact(QStringLiteral("TipoDocto"), Tipo_Docto)
                  .exact(QStringLiteral("DataGeracao"), Data_e_Hora_Geracao_Arquivo.date().toString(QStringLiteral("yyyyMMdd")))
                  .exact(QStringLiteral("HoraGeracao"), Data_e_Hora_Geracao_Arquivo.time().toString(QStringLiteral("hhmmss")))
                  .exact(QStringLiteral("VersaoFrontEnd"), Versao_Front_End)
                  .exact(QStringLiteral("VersaoPref"), Versao_Pref)
                  .number(QStringLiteral("Q05"), QStringLiteral("1"), 4)
                  .finish(30);

    // Just regime 2 sends the initial reference and the fixed ICMS. Regimes 1, 3 and 4 send zeros
    // of the same widths, 6 and 15, so that the fields after them keep their positions.
    const bool estimativa = regime == 2, outrosRegimes = regime == 1 || regime == 3 || regime == 4;
    L r05;
    r05.exact(QStringLiteral("CR"), Tipo_CR05)
        .number(QStringLiteral("IE"), inscricao, 12)
        .number(QStringLiteral("CNPJ"), cnpj, 14)
        .exact(QStringLiteral("CNAE"), QString(7, QLatin1Char('0')))
        .exact(QStringLiteral("RegTrib"), Texto_GIA(g, "Regime_Tributario"), 2)
        .exact(QStringLiteral("Ref"), anoMes(referencia), 6);
    if (estimativa)
        r05.exact(QStringLiteral("RefInicial"), anoMes(referenciaInicial), 6);
    else if (outrosRegimes)
        r05.exact(QStringLiteral("RefInicial"), QString(6, QLatin1Char('0')));
    r05.exact(QStringLiteral("Tipo"), Texto_GIA(g, "Tipo_da_GIA"), 2)
        .exact(QStringLiteral("Movimento"), Digitos_GIA(Inteiro_GIA(g, "Movimento")), 1)
        .exact(QStringLiteral("Transmitida"), Digitos_GIA(Inteiro_GIA(g, "Transmitida")), 1)
        .exact(QStringLiteral("SaldoCredorPerAnt"), Formatar_Valor_GIA(Valor_GIA(g, "Saldo_Credor_Periodo_Anterior")))
        .exact(QStringLiteral("SaldoCredorPerAntST"), Formatar_Valor_GIA(Valor_GIA(g, "Saldo_Credor_Periodo_Anterior_ST")))
        .number(QStringLiteral("OrigemSoftware"), cnpj, 14)
        .exact(QStringLiteral("OrigemPreDig"), Origem_PreDig);
    if (estimativa)
        r05.exact(QStringLiteral("ICMSFixPer"), Formatar_Valor_GIA(Valor_GIA(g, "ICMS_Fixado_para_o_Periodo")));
    else if (outrosRegimes)
        r05.exact(QStringLiteral("ICMSFixPer"), QString(15, QLatin1Char('0')));
    // Q10 and Q20 come from the row counts. They hold because the loops below write one record 10
    // per CFOP row and one record 20 per occurrence row; skipping a row there would make this
    // record wrong.
    r05.exact(QStringLiteral("ChaveInterna"), Chave_Interna)
        .number(QStringLiteral("Q07"), QStringLiteral("0"), 4)
        .number(QStringLiteral("Q10"), Digitos_GIA(cfops.Tabela.recordCount()), 4)
        .number(QStringLiteral("Q20"), Digitos_GIA(ocorrencias.Tabela.recordCount()), 4)
        .number(QStringLiteral("Q30"), QStringLiteral("0"), 4)
        .number(QStringLiteral("Q31"), QStringLiteral("0"), 4);
    linhas << r05.finish(165);

    // The order of the names is the order of the amounts in the record. Nine amounts of 15
    // characters take 135 of record 10's 147; the other 12 are type 2, CFOP 6 and count 4.
    const QStringList valores10{QStringLiteral("Valor_Contabil"), QStringLiteral("Base_de_Calculo"), QStringLiteral("Valor_do_Imposto"),
                                QStringLiteral("Valor_de_Isentos"), QStringLiteral("Valor_de_Outros"), QStringLiteral("Imposto_Retido_ST"),
                                QStringLiteral("Imposto_RetSubstituto_ST"), QStringLiteral("Imposto_RetSubstituido"),
                                QStringLiteral("Outros_Impostos")};
    const QStringList valores14{QStringLiteral("Valor_Contabil_Contribuinte"), QStringLiteral("Base_Calculo_Contribuinte"),
                                QStringLiteral("Valor_Contabil_Nao_Contribuinte"), QStringLiteral("Base_Calculo_Nao_Contribuinte"),
                                QStringLiteral("Imposto_Creditado_ou_Debitado"), QStringLiteral("Outros_Valores"),
                                QStringLiteral("ICMS_Cobrado_ST"), QStringLiteral("Petroleo_Energia"), QStringLiteral("Outros_Produtos_ST")};
    // Each name serves as both the field's label and the dataset column. The temporary from
    // toLatin1 lives until the full expression ends, so the pointer stays valid during the call.
    const auto valores = [](L &linha, const vx::ClientDataSet &t, const QStringList &colunas) {
        for (const QString &c : colunas)
            linha.exact(c, Formatar_Valor_GIA(Valor_GIA(t, c.toLatin1().constData())));
    };
    // Each CFOP gives a record 10, then its states as records 14, each followed at once by its
    // invoices as records 18. With two states, the first having three invoices, the order is 10,
    // 14, 18, 18, 18, 14.
    cfops.Para_Cada([&](const vx::ClientDataSet &c) {
        const QString cfop = Texto_GIA(c, "CFOP");
        // The CFOP's states with a national code; none in the Simples regime (4).
        QStringList grupo;
        // Counted apart from grupo, which also holds the invoices: in a group of two states and
        // three invoices, Q14 must be 2, while grupo has 5 lines.
        int registros14 = 0;
        if (regime != 4)
            estados.Para_Cada([&](const vx::ClientDataSet &e) {
                // The return leaves the callback for this row, not the loop; the walk goes on to
                // the next state.
                if (Texto_GIA(e, "CFOP") != cfop)
                    return;
                QStringList registros18;
                notas.Para_Cada([&](const vx::ClientDataSet &z) {
                    // Invoices are matched by the system's own country and state codes, not by the
                    // national code that is written to the file.
                    if (Texto_GIA(z, "CFOP") != cfop || Inteiro_GIA(z, "ID_Pais") != Inteiro_GIA(e, "ID_Pais")
                        || Inteiro_GIA(z, "Codigo_Estado") != Inteiro_GIA(e, "Codigo_Estado"))
                        return;
                    registros18 << L()
                                       .exact(QStringLiteral("CR"), Tipo_CR18)
                                       .number(QStringLiteral("NF"), Digitos_GIA(Inteiro_GIA(z, "Numero_Nota_Fiscal")), 9)
                                       .exact(QStringLiteral("DataEmissao"),
                                              z.fieldByName(QStringLiteral("Data_Emissao_Nota_Fiscal"))->asDateTime().date().toString(QStringLiteral("yyyyMMdd")), 8)
                                       .exact(QStringLiteral("Valor"), Formatar_Valor_GIA(Valor_GIA(z, "Valor_Nota_Fiscal")))
                                       .number(QStringLiteral("CNPJDestinatario"), Texto_GIA(z, "CNPJ_Destinatario"), 14)
                                       .number(QStringLiteral("MunicipioDestinatario"), Digitos_GIA(Inteiro_GIA(z, "Codigo_Municipio_na_Uniao")), 5)
                                       .finish(53);
                });
                L r14;
                r14.exact(QStringLiteral("CR"), Tipo_CR14).number(QStringLiteral("UF"), Digitos_GIA(Inteiro_GIA(e, "Codigo_Estado_na_Uniao")), 2);
                valores(r14, e, valores14);
                r14.exact(QStringLiteral("Beneficiada"), Digitos_GIA(Inteiro_GIA(e, "Beneficiada_Isencao_ICMS")), 1)
                    .number(QStringLiteral("Q18"), Digitos_GIA(registros18.size()), 4);
                // The state's line goes in before its invoices, though it could be finished only
                // after them because it carries their number in Q18.
                grupo << r14.finish(144) << registros18;
                ++registros14;
            });
        L r10;
        // Leaves out the second character, the point of a CFOP kept as 5.102, and adds two zeros:
        // 5 + 102 + 00 gives 510200, the six characters of the field.
        const QString digitos = cfop.left(1) + cfop.mid(2, 3) + QStringLiteral("00");
        r10.exact(QStringLiteral("CR"), Tipo_CR10).exact(QStringLiteral("CFOP"), digitos, 6);
        valores(r10, c, valores10);
        r10.number(QStringLiteral("Q14"), Digitos_GIA(registros14), 4);
        linhas << r10.finish(147) << grupo;
    });

    // Occurrences are built like the CFOPs: the children are collected and counted first, then
    // record 20 is written with the counts and the children follow it.
    ocorrencias.Para_Cada([&](const vx::ClientDataSet &o) {
        const int subitem = Inteiro_GIA(o, "Codigo_SubItem"), tipo = Inteiro_GIA(o, "Apuracao_ICMS_Propria_ou_ST");
        const bool lista = Lista_Inscricoes_GIA(subitem);
        // Records 26 and 27 need both the right sub-item and the right kind of assessment: 210
        // with type 0 gives records 26, while 210 with type 1 gives none.
        const bool substituto = (subitem == 210 || subitem == 211) && tipo == 0;
        const bool substituido = (subitem == 701 || subitem == 702) && tipo == 1;
        // True for sub-items ending in 99, such as 299 or 799. Just these carry their own legal
        // basis and description in record 20.
        const bool texto = subitem % 100 == 99;
        // The same sub-item can occur with either type, so a child belongs to the occurrence only
        // when both values agree.
        const auto daOcorrencia = [&](const vx::ClientDataSet &t) {
            return Inteiro_GIA(t, "Codigo_SubItem") == subitem && Inteiro_GIA(t, "Apuracao_ICMS_Propria_ou_ST") == tipo;
        };
        QStringList filhos;
        int q25 = 0, q26 = 0, q27 = 0;
        inscricoes.Para_Cada([&](const vx::ClientDataSet &ie) {
            if (!daOcorrencia(ie))
                return;
            // Kept with its punctuation for the comparisons below, where the other side is not
            // stripped either; Remover_Pontuacao is applied only on writing. Both tables must
            // therefore hold the registration in the same form.
            const QString registro = Texto_GIA(ie, "Inscricao_Estadual");
            if (lista) {
                filhos << L()
                              .exact(QStringLiteral("CR"), Tipo_CR25)
                              .number(QStringLiteral("IE"), Remover_Pontuacao(registro), 12)
                              .exact(QStringLiteral("Valor"), Formatar_Valor_GIA(Valor_GIA(ie, "Valor_IE")))
                              .finish(29);
                ++q25;
            }
            // The invoices are reached through the registration, so a row whose registration is
            // not among the occurrence's own is not written. A registration with several invoices
            // gives one record for each.
            if (substituto)
                substitutos.Para_Cada([&](const vx::ClientDataSet &s) {
                    if (!daOcorrencia(s) || Texto_GIA(s, "Inscricao_Estadual_Substituto") != registro)
                        return;
                    const QString inicio = Digitos_GIA(vx::strToInt(referenciaInicial));
                    filhos << L()
                                  .exact(QStringLiteral("CR"), Tipo_CR26)
                                  .number(QStringLiteral("IE"), Remover_Pontuacao(registro), 12)
                                  .number(QStringLiteral("NF"), Digitos_GIA(Inteiro_GIA(s, "Numero_Nota_Fiscal")), 9)
                                  .number(QStringLiteral("DataInicio"), inicio, 6)
                                  .number(QStringLiteral("DataFim"), inicio, 6)
                                  .exact(QStringLiteral("Valor"), Formatar_Valor_GIA(Valor_GIA(s, "Valor_IE_Substituto")))
                                  .finish(50);
                    ++q26;
                });
            // Same walk as for records 26, over the other table. The sub-items of the two cases
            // differ, so one occurrence has records of one kind at most.
            if (substituido)
                substituidos.Para_Cada([&](const vx::ClientDataSet &s) {
                    if (!daOcorrencia(s) || Texto_GIA(s, "Inscricao_Estadual_Substituido") != registro)
                        return;
                    filhos << L()
                                  .exact(QStringLiteral("CR"), Tipo_CR27)
                                  .number(QStringLiteral("IE"), Remover_Pontuacao(registro), 12)
                                  .number(QStringLiteral("NF"), Digitos_GIA(Inteiro_GIA(s, "Numero_Nota_Fiscal")), 9)
                                  .exact(QStringLiteral("Valor"), Formatar_Valor_GIA(Valor_GIA(s, "Valor_IE_Substituido")))
                                  .finish(38);
                    ++q27;
                });
        });
        // The texts are left empty for the other sub-items but still take their 100 and 300
        // characters, which keeps the three counts in place. The fields make 2 + 5 + 15 + 1 + 100
        // + 300 + 12 = 435.
        linhas << L()
                      .exact(QStringLiteral("CR"), Tipo_CR20)
                      .number(QStringLiteral("CodSubItem"), Digitos_GIA(subitem), 5)
                      .exact(QStringLiteral("Valor"), Formatar_Valor_GIA(Valor_GIA(o, "Valor_SubItem")))
                      .exact(QStringLiteral("PropriaOuST"), Digitos_GIA(tipo), 1)
                      .text(QStringLiteral("FLegal"), texto ? Texto_GIA(o, "Fundamentacao_Legal") : QString(), 100)
                      .text(QStringLiteral("Ocorrencia"), texto ? Texto_GIA(o, "Descricao_Ocorrencia") : QString(), 300)
                      .number(QStringLiteral("Q25"), Digitos_GIA(q25), 4)
                      .number(QStringLiteral("Q26"), Digitos_GIA(q26), 4)
                      .number(QStringLiteral("Q27"), Digitos_GIA(q27), 4)
                      .finish(435)
               << filhos;
    });
    return linhas;
}

// Registers the dialog under its class name, so it has to run before the window is asked for by
// that name.
void registerWindows_UfrmLF_GIA_Geracao_Arquivo()
{
    vx::registerWindow<TfrmLF_GIA_Geracao_Arquivo>(QStringLiteral("TfrmLF_GIA_Geracao_Arquivo"));
}
