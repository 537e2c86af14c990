/*
 * Turns the lines of a ship-notice file into update commands for the server, sending each one
 * while its line is still the current one. The reader of a line cuts it into members, builds an
 * XML document from them and sends it. Those members also tie the records together: sender,
 * receiver, invoice number, issue date and item number stay set for the lines that follow, so the
 * order of the file decides which invoice and item a record belongs to. An error leaves the run at
 * once, with the earlier commands already sent.
 */
#include "client/edi/EDI_Interpretar_Aviso_de_Embarque.h"

#include "client/edi/EDI_Arquivos_RND.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"

namespace {

// A weight field: above 0 it is read in thousandths.
vx::Decimal Peso_Lido(const vx::Decimal &Valor)
{
    // A field of 12500 gives 12.5. Zero passes through undivided, and so does a blank field, which
    // Campo_RND_Valor reads as 0.
    return Valor > vx::Decimal(0) ? Valor.divide(vx::Decimal(1000), 15) : Valor;
}

} // namespace

// The caller sets Nome_do_Arquivo_Texto first. The state is cleared before reading because the
// readers lean on members that an earlier run on the same object may have left filled. An
// exception from a reader passes straight through and skips the clearing at the end; the next
// run's Limpar_Estado then replaces those documents.
void TEDI_Interpretar_Aviso_de_Embarque::Execute()
{
    Limpar_Estado();
    // The readers take no argument: Linha_Atual goes in by reference and already holds the line
    // when the reader listed for its type is called. A record type without an entry here is
    // skipped silently, so a new reader must also be added to this table.
    Ler_Arquivo_RND(Nome_do_Arquivo_Texto, Linha_Atual, {
                                                            {QStringLiteral("ITP"), [this] { Interpretar_Registro_ITP(); }},
                                                            {QStringLiteral("AE1"), [this] { Interpretar_Registro_AE1(); }},
                                                            {QStringLiteral("NF2"), [this] { Interpretar_Registro_NF2(); }},
                                                            {QStringLiteral("NF5"), [this] { Interpretar_Registro_NF5(); }},
                                                            {QStringLiteral("AE3"), [this] { Interpretar_Registro_AE3(); }},
                                                            {QStringLiteral("NF3"), [this] { Interpretar_Registro_NF3(); }},
                                                            {QStringLiteral("AE2"), [this] { Interpretar_Registro_AE2(); }},
                                                            {QStringLiteral("AE4"), [this] { Interpretar_Registro_AE4(); }},
                                                            {QStringLiteral("AE7"), [this] { Interpretar_Registro_AE7(); }},
                                                            {QStringLiteral("AE8"), [this] { Interpretar_Registro_AE8(); }},
                                                            {QStringLiteral("TE1"), [this] { Interpretar_Registro_TE1(); }},
                                                            {QStringLiteral("FTP"), [this] { Interpretar_Registro_FTP(); }},
                                                        });
    // The documents are members reused from record to record, so without this the last command of
    // each kind would stay in memory as long as the object does.
    XML_Update_Aviso_Embarque.clear();
    XML_Update_Aviso_Embarque_Item.clear();
    XML_Update_Aviso_Embarque_Vencimento.clear();
    XML_Update_Aviso_Embarque_Observacao.clear();
}

// Assigning a fresh object resets every member at once, so a member added later is cleared without
// a change here. Whatever must outlive the reset has to be saved before the assignment and put
// back after it.
void TEDI_Interpretar_Aviso_de_Embarque::Limpar_Estado()
{
    // The divisor is not reset: it holds until an AE1 sets it.
    const qint64 divisor = Divisor_de_Quantidade;
    // Execute opens the file after this reset, so the path has to be copied out before the
    // assignment wipes it.
    const QString arquivo = Nome_do_Arquivo_Texto;
    *this = TEDI_Interpretar_Aviso_de_Embarque();
    Nome_do_Arquivo_Texto = arquivo;
    Divisor_de_Quantidade = divisor;
    // A default QDateTime is invalid, which is not the zero date that the text functions write as
    // "30/12/1899", so the dates have to be given that value explicitly.
    const QDateTime zero = vx::zeroDateTime();
    NF_Data_Emissao = Data_Embarque_Mercadoria = NF_Remessa_Data_Emissao = zero;
}

// Sender, receiver, invoice number and issue date form the key that places a record under its
// invoice. They come from the last ITP and AE1 read, so both must precede the other records; until
// an AE1 arrives the number is 0 and the date is the zero date. The readers call this before
// adding their own fields.
void TEDI_Interpretar_Aviso_de_Embarque::Iniciar_Comando(QDomDocument &Documento, const QString &Nome) const
{
    Criar_Raiz_XML(Documento, Nome);
    // The ITP reader keeps both identifications with their padding, so they are trimmed here, just
    // as Sentenca_Ultima_Observacao trims them; the two must agree to mean the same notice.
    Adicionar_Elemento_XML(Documento, QStringLiteral("cnpj_cpf_transmissor"), Identificacao_Transmissor_na_Comunicacao.trimmed());
    Adicionar_Elemento_XML(Documento, QStringLiteral("cnpj_cpf_receptor"), Identificacao_Receptor_na_Comunicacao.trimmed());
    Adicionar_Elemento_XML(Documento, QStringLiteral("nf_numero"), QString::number(NF_Numero));
    Adicionar_Elemento_XML(Documento, QStringLiteral("nf_data_emissao"), Texto_Data_Curta_RND(NF_Data_Emissao));
}

// The item number is the one the last AE2 set, which is how AE4, AE7 and AE8 lines, having no item
// number of their own, reach their item. An AE1 does not reset it, so the AE2 of an item must come
// before its other records.
void TEDI_Interpretar_Aviso_de_Embarque::Iniciar_Comando_Item(QDomDocument &Documento) const
{
    Iniciar_Comando(Documento, QStringLiteral("update_edi_aviso_embarque_item"));
    Adicionar_Elemento_XML(Documento, QStringLiteral("id_aviso_embarque_item"), QString::number(ID_Aviso_Embarque_Item));
}

// Scales by the divisor of the last AE1: with 3 decimals the divisor is 1000, and 12345 is sent as
// "12,345". While the divisor is still 0, a quantity above 0 throws instead of being divided.
QString TEDI_Interpretar_Aviso_de_Embarque::Quantidade_Enviada(const vx::Decimal &Valor) const
{
    return Texto_Quantidade_Lida_RND(Valor, Divisor_de_Quantidade, QStringLiteral("AE1"), Linha_Atual);
}

// Sends nothing; it only keeps the two identifications that every later command carries.
void TEDI_Interpretar_Aviso_de_Embarque::Interpretar_Registro_ITP()
{
    Identificacao_Transmissor_na_Comunicacao = Campo_RND(Linha_Atual, 26, 39);
    Identificacao_Receptor_na_Comunicacao = Campo_RND(Linha_Atual, 40, 53);
}

// Opens an invoice. The number and issue date stored here become the key of the commands that
// follow, and the decimals digit sets how the quantities of the AE2 and AE7 lines are read.
void TEDI_Interpretar_Aviso_de_Embarque::Interpretar_Registro_AE1()
{
    // The key members have to be filled before Iniciar_Comando runs, or this invoice would go out
    // under the key of the one before it.
    NF_Numero = Campo_RND_Inteiro(Linha_Atual, 4, 9);
    NF_Serie = Campo_RND_Aparado(Linha_Atual, 10, 13);
    NF_Data_Emissao = Campo_RND_Data(Linha_Atual, 14, 19);
    // Amounts are kept as the bare digits and get their two implied decimals only when written:
    // 12345 here is sent as "123,45".
    Valor_Total_NF = Campo_RND_Valor(Linha_Atual, 23, 39);
    Casas_Decimais_para_Quantidade = Campo_RND_Inteiro(Linha_Atual, 40, 40);
    CFOP = Campo_RND_Aparado(Linha_Atual, 41, 45);
    ICMS_Valor_Total = Campo_RND_Valor(Linha_Atual, 46, 62);
    IPI_Valor_Total = Campo_RND_Valor(Linha_Atual, 71, 87);
    // Done before anything is sent, so a digit outside 0 to 6 ends the run without storing this
    // invoice. A digit of 2 gives 100; a blank reads as 0 and gives 1, leaving quantities whole.
    Definir_Divisor_de_Quantidade(Casas_Decimais_para_Quantidade, Divisor_de_Quantidade, QStringLiteral("AE1"));
    // Date and time sit in two fields, so they are joined as text and converted together: a time
    // of "1430" adds "14:30:00". A blank time adds nothing after the separating blank.
    Data_Embarque_Mercadoria = Converter_Texto_em_Data_Hora(Converter_Data_AAMMDD(Campo_RND(Linha_Atual, 116, 121)) + u' '
                                                            + Formatar_Hora_HHMM(Campo_RND(Linha_Atual, 122, 125)));

    // A reference to the member, not a copy. AE1, NF2, NF5 and AE3 all build their command in this
    // one document, so each must start it anew and send it before the next line is read.
    QDomDocument &xml = XML_Update_Aviso_Embarque;
    Iniciar_Comando(xml, QStringLiteral("update_edi_aviso_embarque"));
    Adicionar_Elemento_XML(xml, QStringLiteral("nf_serie"), NF_Serie);
    Adicionar_Elemento_XML(xml, QStringLiteral("cfop"), CFOP);
    Adicionar_Elemento_XML(xml, QStringLiteral("valor_total_nf"), Texto_Valor_RND(Valor_Total_NF));
    Adicionar_Elemento_XML(xml, QStringLiteral("icms_valor_total"), Texto_Valor_RND(ICMS_Valor_Total));
    Adicionar_Elemento_XML(xml, QStringLiteral("ipi_valor_total"), Texto_Valor_RND(IPI_Valor_Total));
    // Unlike the issue date in the key, this one keeps its time of day, which is left out only at
    // midnight.
    Adicionar_Elemento_XML(xml, QStringLiteral("data_embarque_mercadoria"), Texto_Data_RND(Data_Embarque_Mercadoria));
    Enviar_Comando_RND(xml);
}

// Adds the charges to the invoice with the same command name as AE1, but carrying only the key and
// its own fields. The six amounts lie side by side, 12 positions each, from 4 to 75. A blank one
// reads as 0 and is still sent.
void TEDI_Interpretar_Aviso_de_Embarque::Interpretar_Registro_NF2()
{
    Valor_Despesas_Acessorias = Campo_RND_Valor(Linha_Atual, 4, 15);
    Valor_Frete = Campo_RND_Valor(Linha_Atual, 16, 27);
    Valor_Seguro = Campo_RND_Valor(Linha_Atual, 28, 39);
    Valor_Desconto = Campo_RND_Valor(Linha_Atual, 40, 51);
    ICMS_Base = Campo_RND_Valor(Linha_Atual, 52, 63);
    ICMS_Desconto = Campo_RND_Valor(Linha_Atual, 64, 75);

    QDomDocument &xml = XML_Update_Aviso_Embarque;
    Iniciar_Comando(xml, QStringLiteral("update_edi_aviso_embarque"));
    Adicionar_Elemento_XML(xml, QStringLiteral("icms_base"), Texto_Valor_RND(ICMS_Base));
    Adicionar_Elemento_XML(xml, QStringLiteral("icms_desconto"), Texto_Valor_RND(ICMS_Desconto));
    Adicionar_Elemento_XML(xml, QStringLiteral("valor_frete"), Texto_Valor_RND(Valor_Frete));
    Adicionar_Elemento_XML(xml, QStringLiteral("valor_seguro"), Texto_Valor_RND(Valor_Seguro));
    Adicionar_Elemento_XML(xml, QStringLiteral("valor_despesas_acessorias"), Texto_Valor_RND(Valor_Despesas_Acessorias));
    Adicionar_Elemento_XML(xml, QStringLiteral("valor_desconto"), Texto_Valor_RND(Valor_Desconto));
    Enviar_Comando_RND(xml);
}

// The line holds six slots of 10 positions, starting at 4, 14, 24, 34, 44 and 54: six for the date
// and four for the discount percentage. Each slot with a date becomes a command of its own, so a
// refusal partway leaves the earlier due dates of the line stored.
void TEDI_Interpretar_Aviso_de_Embarque::Interpretar_Registro_NF3()
{
    for (int k = 0; k < 6; ++k) {
        const int inicio = 4 + 10 * k;
        // The due date goes as the text built from the field: the server judges it.
        const QString vencimento = Converter_Data_AAMMDD(Campo_RND(Linha_Atual, inicio, inicio + 5));
        // An empty slot is passed over rather than ending the loop, so a due date in a later slot
        // is still sent.
        if (vencimento.isEmpty())
            continue;
        QDomDocument &xml = XML_Update_Aviso_Embarque_Vencimento;
        Iniciar_Comando(xml, QStringLiteral("update_edi_aviso_embarque_vencimento"));
        Adicionar_Elemento_XML(xml, QStringLiteral("data_vencimento"), vencimento);
        // The percentage goes as the trimmed characters of the field, without the two implied
        // decimals that Texto_Valor_RND would apply: "1234" is sent as "1234", not "12,34".
        Adicionar_Elemento_XML(xml, QStringLiteral("percentual_desconto"), Campo_RND_Aparado(Linha_Atual, inicio + 6, inicio + 9));
        Enviar_Comando_RND(xml);
    }
}

// Rates and amounts alike take two implied decimals on sending, so a four-digit rate of 1234 goes
// as "12,34". Reading starts at position 14; positions 4 to 13 are not used.
void TEDI_Interpretar_Aviso_de_Embarque::Interpretar_Registro_NF5()
{
    IRRF_Aliquota = Campo_RND_Valor(Linha_Atual, 14, 17);
    IRRF_Base = Campo_RND_Valor(Linha_Atual, 18, 34);
    IRRF_Valor_Total = Campo_RND_Valor(Linha_Atual, 35, 51);
    ISS_Aliquota = Campo_RND_Valor(Linha_Atual, 52, 55);
    ISS_Base = Campo_RND_Valor(Linha_Atual, 56, 72);
    ISS_Valor_Total = Campo_RND_Valor(Linha_Atual, 73, 89);
    INSS_Base = Campo_RND_Valor(Linha_Atual, 90, 106);
    INSS_Valor_Total = Campo_RND_Valor(Linha_Atual, 107, 123);

    QDomDocument &xml = XML_Update_Aviso_Embarque;
    Iniciar_Comando(xml, QStringLiteral("update_edi_aviso_embarque"));
    Adicionar_Elemento_XML(xml, QStringLiteral("irrf_aliquota"), Texto_Valor_RND(IRRF_Aliquota));
    Adicionar_Elemento_XML(xml, QStringLiteral("irrf_base"), Texto_Valor_RND(IRRF_Base));
    Adicionar_Elemento_XML(xml, QStringLiteral("irrf_valor_total"), Texto_Valor_RND(IRRF_Valor_Total));
    Adicionar_Elemento_XML(xml, QStringLiteral("iss_aliquota"), Texto_Valor_RND(ISS_Aliquota));
    Adicionar_Elemento_XML(xml, QStringLiteral("iss_base"), Texto_Valor_RND(ISS_Base));
    Adicionar_Elemento_XML(xml, QStringLiteral("iss_valor_total"), Texto_Valor_RND(ISS_Valor_Total));
    Adicionar_Elemento_XML(xml, QStringLiteral("inss_base"), Texto_Valor_RND(INSS_Base));
    Adicionar_Elemento_XML(xml, QStringLiteral("inss_valor_total"), Texto_Valor_RND(INSS_Valor_Total));
    Enviar_Comando_RND(xml);
}

// The three identifications are trimmed as they are read, unlike those of the ITP line. A blank
// one is sent as empty text, not left out.
void TEDI_Interpretar_Aviso_de_Embarque::Interpretar_Registro_AE3()
{
    CNPJ_CPF_Local_Faturamento = Campo_RND_Aparado(Linha_Atual, 4, 17);
    CNPJ_CPF_Local_Cobranca = Campo_RND_Aparado(Linha_Atual, 18, 31);
    CNPJ_CPF_Local_Entrega = Campo_RND_Aparado(Linha_Atual, 32, 45);

    QDomDocument &xml = XML_Update_Aviso_Embarque;
    Iniciar_Comando(xml, QStringLiteral("update_edi_aviso_embarque"));
    Adicionar_Elemento_XML(xml, QStringLiteral("cnpj_cpf_local_faturamento"), CNPJ_CPF_Local_Faturamento);
    Adicionar_Elemento_XML(xml, QStringLiteral("cnpj_cpf_local_cobranca"), CNPJ_CPF_Local_Cobranca);
    Adicionar_Elemento_XML(xml, QStringLiteral("cnpj_cpf_local_entrega"), CNPJ_CPF_Local_Entrega);
    Enviar_Comando_RND(xml);
}

// Opens an item under the current invoice. Its number stays in ID_Aviso_Embarque_Item for the AE4,
// AE7 and AE8 lines that describe the same item.
void TEDI_Interpretar_Aviso_de_Embarque::Interpretar_Registro_AE2()
{
    // Must be set before Iniciar_Comando_Item, which writes it into the command.
    ID_Aviso_Embarque_Item = Campo_RND_Inteiro(Linha_Atual, 4, 6);
    Pedido_de_Compra = Campo_RND_Aparado(Linha_Atual, 7, 18);
    Codigo_do_Item = Campo_RND_Aparado(Linha_Atual, 19, 48);
    Quantidade = Campo_RND_Valor(Linha_Atual, 49, 57);
    Unidade_de_Medida = Campo_RND_Aparado(Linha_Atual, 58, 59);
    Classificacao_Fiscal = Campo_RND_Aparado(Linha_Atual, 60, 69);
    IPI_Aliquota = Campo_RND_Valor(Linha_Atual, 70, 73);
    Valor_Unitario = Campo_RND_Valor(Linha_Atual, 74, 85);
    Tipo_de_Fornecimento = Campo_RND_Aparado(Linha_Atual, 108, 108);
    Desconto_Percentual = Campo_RND_Valor(Linha_Atual, 109, 112);
    Desconto_Valor = Campo_RND_Valor(Linha_Atual, 113, 123);

    QDomDocument &xml = XML_Update_Aviso_Embarque_Item;
    Iniciar_Comando_Item(xml);
    Adicionar_Elemento_XML(xml, QStringLiteral("pedido_de_compra"), Pedido_de_Compra);
    Adicionar_Elemento_XML(xml, QStringLiteral("codigo_do_item"), Codigo_do_Item);
    Adicionar_Elemento_XML(xml, QStringLiteral("classificacao_fiscal"), Classificacao_Fiscal);
    Adicionar_Elemento_XML(xml, QStringLiteral("desconto_percentual"), Texto_Valor_RND(Desconto_Percentual));
    Adicionar_Elemento_XML(xml, QStringLiteral("desconto_valor"), Texto_Valor_RND(Desconto_Valor));
    // The only value of this record scaled by the divisor of the AE1; the others use the fixed two
    // decimals. It is worked out before the command is sent, so a quantity that cannot be scaled
    // stops the item from being stored.
    Adicionar_Elemento_XML(xml, QStringLiteral("quantidade"), Quantidade_Enviada(Quantidade));
    Adicionar_Elemento_XML(xml, QStringLiteral("unidade_de_medida"), Unidade_de_Medida);
    Adicionar_Elemento_XML(xml, QStringLiteral("ipi_aliquota"), Texto_Valor_RND(IPI_Aliquota));
    Adicionar_Elemento_XML(xml, QStringLiteral("tipo_de_fornecimento"), Tipo_de_Fornecimento);
    Adicionar_Elemento_XML(xml, QStringLiteral("valor_unitario"), Texto_Valor_RND(Valor_Unitario));
    Enviar_Comando_RND(xml);
}

// Adds taxes, net weight and goods value to the item of the last AE2. The positions are not
// contiguous: 61 to 96 and 115 are not read.
void TEDI_Interpretar_Aviso_de_Embarque::Interpretar_Registro_AE4()
{
    ICMS_Aliquota = Campo_RND_Valor(Linha_Atual, 4, 7);
    ICMS_Base_Item = Campo_RND_Valor(Linha_Atual, 8, 24);
    ICMS_Valor = Campo_RND_Valor(Linha_Atual, 25, 41);
    IPI_Valor = Campo_RND_Valor(Linha_Atual, 42, 58);
    Codigo_Situacao_Tributaria = Campo_RND_Aparado(Linha_Atual, 59, 60);
    Pedido_da_Revenda = Campo_RND_Aparado(Linha_Atual, 97, 109);
    // The weight is scaled twice on its way out: 12500 becomes 12.5 here, and the two implied
    // decimals applied on sending make it 0.125.
    Peso_Liquido = Peso_Lido(Campo_RND_Valor(Linha_Atual, 110, 114));
    Valor_Mercadoria = Campo_RND_Valor(Linha_Atual, 116, 127);
    Situacao_Tributaria_Federal = Campo_RND_Aparado(Linha_Atual, 128, 128);

    QDomDocument &xml = XML_Update_Aviso_Embarque_Item;
    Iniciar_Comando_Item(xml);
    Adicionar_Elemento_XML(xml, QStringLiteral("codigo_situacao_tributaria"), Codigo_Situacao_Tributaria);
    Adicionar_Elemento_XML(xml, QStringLiteral("situacao_tributaria_federal"), Situacao_Tributaria_Federal);
    Adicionar_Elemento_XML(xml, QStringLiteral("pedido_da_revenda"), Pedido_da_Revenda);
    Adicionar_Elemento_XML(xml, QStringLiteral("icms_aliquota"), Texto_Valor_RND(ICMS_Aliquota));
    // The item's base has a member apart from ICMS_Base, which NF2 fills for the whole invoice.
    // Both are sent as "icms_base", and the command name tells them apart.
    Adicionar_Elemento_XML(xml, QStringLiteral("icms_base"), Texto_Valor_RND(ICMS_Base_Item));
    Adicionar_Elemento_XML(xml, QStringLiteral("icms_valor"), Texto_Valor_RND(ICMS_Valor));
    Adicionar_Elemento_XML(xml, QStringLiteral("ipi_valor"), Texto_Valor_RND(IPI_Valor));
    Adicionar_Elemento_XML(xml, QStringLiteral("valor_mercadoria"), Texto_Valor_RND(Valor_Mercadoria));
    // The weight, already in thousandths, goes as an amount too: the layout's own reading.
    Adicionar_Elemento_XML(xml, QStringLiteral("peso_liquido"), Texto_Valor_RND(Peso_Liquido));
    Enviar_Comando_RND(xml);
}

// Completes the same item. The gross weight follows the same two steps as the net weight of AE4,
// and the accumulated quantity, like the quantity of AE2, needs the divisor of an earlier AE1.
void TEDI_Interpretar_Aviso_de_Embarque::Interpretar_Registro_AE7()
{
    ICMS_Desconto_Item = Campo_RND_Valor(Linha_Atual, 4, 15);
    CFOP_Item = Campo_RND_Aparado(Linha_Atual, 16, 20);
    ICMS_Base_Subst_Tributaria = Campo_RND_Valor(Linha_Atual, 21, 37);
    ICMS_Valor_Subst_Tributaria = Campo_RND_Valor(Linha_Atual, 38, 54);
    Quantidade_Acumulada = Campo_RND_Valor(Linha_Atual, 55, 68);
    Peso_Bruto = Peso_Lido(Campo_RND_Valor(Linha_Atual, 69, 73));

    QDomDocument &xml = XML_Update_Aviso_Embarque_Item;
    Iniciar_Comando_Item(xml);
    Adicionar_Elemento_XML(xml, QStringLiteral("icms_desconto"), Texto_Valor_RND(ICMS_Desconto_Item));
    Adicionar_Elemento_XML(xml, QStringLiteral("icms_valor_subst_tributaria"), Texto_Valor_RND(ICMS_Valor_Subst_Tributaria));
    Adicionar_Elemento_XML(xml, QStringLiteral("icms_base_subst_tributaria"), Texto_Valor_RND(ICMS_Base_Subst_Tributaria));
    Adicionar_Elemento_XML(xml, QStringLiteral("cfop_item"), CFOP_Item);
    Adicionar_Elemento_XML(xml, QStringLiteral("peso_bruto"), Texto_Valor_RND(Peso_Bruto));
    Adicionar_Elemento_XML(xml, QStringLiteral("quantidade_acumulada"), Quantidade_Enviada(Quantidade_Acumulada));
    Enviar_Comando_RND(xml);
}

// Links the item to a remittance invoice and to its run, chassis and authorization codes. A blank
// remittance is not left out: its numbers go as 0 and its date as "30/12/1899". An impossible date
// throws before anything is sent.
void TEDI_Interpretar_Aviso_de_Embarque::Interpretar_Registro_AE8()
{
    NF_Remessa_Numero = Campo_RND_Inteiro(Linha_Atual, 4, 9);
    NF_Remessa_Serie = Campo_RND_Aparado(Linha_Atual, 10, 13);
    NF_Remessa_Data_Emissao = Campo_RND_Data(Linha_Atual, 14, 19);
    NF_Remessa_Item = Campo_RND_Inteiro(Linha_Atual, 20, 22);
    Numero_da_Corrida = Campo_RND_Aparado(Linha_Atual, 23, 38);
    Codigo_do_Chassi = Campo_RND_Aparado(Linha_Atual, 39, 55);
    Numero_Autorizacao_Faturamento = Campo_RND_Aparado(Linha_Atual, 56, 65);

    QDomDocument &xml = XML_Update_Aviso_Embarque_Item;
    Iniciar_Comando_Item(xml);
    Adicionar_Elemento_XML(xml, QStringLiteral("numero_da_corrida"), Numero_da_Corrida);
    Adicionar_Elemento_XML(xml, QStringLiteral("numero_do_chassi"), Codigo_do_Chassi);
    Adicionar_Elemento_XML(xml, QStringLiteral("numero_autorizacao_faturamento"), Numero_Autorizacao_Faturamento);
    Adicionar_Elemento_XML(xml, QStringLiteral("nf_remessa_serie"), NF_Remessa_Serie);
    Adicionar_Elemento_XML(xml, QStringLiteral("nf_remessa_numero"), QString::number(NF_Remessa_Numero));
    Adicionar_Elemento_XML(xml, QStringLiteral("nf_remessa_data_emissao"), Texto_Data_Curta_RND(NF_Remessa_Data_Emissao));
    Adicionar_Elemento_XML(xml, QStringLiteral("nf_remessa_item"), QString::number(NF_Remessa_Item));
    Enviar_Comando_RND(xml);
}

// Finds the highest observation number stored for the current notice, by the same four values that
// Iniciar_Comando sends as the key. The issue date is compared for equality, so it is rebuilt at
// midnight to keep any time of day out of the match.
QString TEDI_Interpretar_Aviso_de_Embarque::Sentenca_Ultima_Observacao() const
{
    // The file's texts enter the select only as quoted literals.
    return QStringLiteral("Select Max(O.ID_Observacao_Item)  From EDI_Aviso_Embarque_Observacao O, EDI_Aviso_Embarque A"
                          "  Where O.ID_Aviso_Embarque = A.ID_Aviso_Embarque")
           + QStringLiteral("  and A.CNPJ_CPF_Transmissor = ") + vx::sqlText(Identificacao_Transmissor_na_Comunicacao.trimmed())
           + QStringLiteral("  and A.CNPJ_CPF_Receptor = ") + vx::sqlText(Identificacao_Receptor_na_Comunicacao.trimmed())
           + QStringLiteral("  and A.NF_Numero = ") + vx::sqlNumber(NF_Numero)
           + QStringLiteral("  and A.NF_Data_Emissao = ") + vx::sqlDateTime(QDateTime(NF_Data_Emissao.date(), QTime(0, 0)));
}

// The select runs once per TE1 line, before its texts are sent, so a second TE1 line counts on
// from what the first one stored. With 5 as the highest number and the middle text blank, the
// first and third texts become 6 and 7.
void TEDI_Interpretar_Aviso_de_Embarque::Interpretar_Registro_TE1()
{
    for (const auto &[numero, texto] : Observacoes_TE1(Linha_Atual, Ultima_Observacao_RND(Sentenca_Ultima_Observacao()))) {
        QDomDocument &xml = XML_Update_Aviso_Embarque_Observacao;
        Iniciar_Comando(xml, QStringLiteral("update_edi_aviso_embarque_observacao"));
        Adicionar_Elemento_XML(xml, QStringLiteral("id_observacao_item"), QString::number(numero));
        Adicionar_Elemento_XML(xml, QStringLiteral("observacao"), texto);
        Enviar_Comando_RND(xml);
    }
}

// This does not end the run: lines after the trailer are still handed to their readers.
void TEDI_Interpretar_Aviso_de_Embarque::Interpretar_Registro_FTP()
{
    // The trailer carries nothing the notice keeps.
}
