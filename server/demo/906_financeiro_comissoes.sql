-- The receivable titles for commissions, August 2026. Estamparia Gama has registrations in both
-- companies (one CNPJ); company 1's invoice 90931 (Sul Representações, representative 2) has
-- items of types Chapa and Bobina and two titles; company 2's invoice of the same number to its
-- own registration was sold by Sul Representações' second registration (4, same CNPJ). Invoice
-- 90932 (Carlos Menezes) went to Marta Rocha, a person; 90933 (Paulo Andrade) has no items.
-- Title 00090935/01 comes from no invoice and 00090936/01 is a payable: neither earns commission.
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, EMail, DDD_Comercial,
                         Telefone_Comercial, Endereco, Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, Cliente_de_Programacao,
                         ID_Segmento_Mercado, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado,
                         EMail_NFE, Titulos_Permanecem_em_Carteira)
VALUES (9691, 1, 'Estamparia Gama', 'Estamparia Gama Ltda', '27865757000102', 'J', 'compras@gama.example', '11', '44440000',
        'Avenida das Prensas', 1200, 'Distrito Industrial', '09710000', 55, 35, 3548708, 'N', 1, 'N', 'N', 'N', 'nfe@gama.example', 'N'),
       (9692, 2, 'Estamparia Gama', 'Estamparia Gama Ltda', '27865757000102', 'J', 'compras@gama.example', '11', '44440000',
        'Avenida das Prensas', 1200, 'Distrito Industrial', '09710000', 55, 35, 3548708, 'N', 1, 'N', 'N', 'N', 'nfe@gama.example', 'N'),
       (9693, 1, 'Marta Rocha', 'Marta Rocha', '12345678909', 'F', 'marta.rocha@correio.example', '11', '45550000',
        'Rua das Oficinas', 45, 'Centro', '09710000', 55, 35, 3548708, 'N', 1, 'N', 'N', 'N', 'marta.rocha@correio.example', 'N');

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Representante, ID_Condicao_Pagamento,
                            ID_Status_Faturamento, Data_Emissao_NF_Fat, ID_Especie, Data_Inclusao_NF_Fat, ID_Resp_Emissao_NF,
                            ID_Responsavel_Frete)
VALUES (1, 90931, 1, 9691, 2, 1, 3, '2026-08-17 00:00:00', 2, '2026-08-17 09:30:00', 1, 1),
       (2, 90931, 2, 9692, 4, 1, 3, '2026-08-17 00:00:00', 2, '2026-08-17 09:40:00', 1, 1),
       (1, 90932, 1, 9693, 1, 1, 3, '2026-08-18 00:00:00', 2, '2026-08-18 09:30:00', 1, 1),
       (1, 90933, 1, 9691, 3, 1, 3, '2026-08-19 00:00:00', 2, '2026-08-19 09:30:00', 1, 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Produto_Item_Fat, Descricao_Item_Fat,
                                 Quantidade_Item_Fat, Qtde_Pecas_Item_Fat, Preco_Unitario_Item_Fat, Valor_Item_Fat, IPI_Valor_Item_Fat,
                                 ICMS_Aliquota_Item_Fat, ICMS_Valor_Item_Fat)
VALUES (1, 90931, 1, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 0.3, 0, 5000, 1500, 0, 12, 180),
       (1, 90931, 2, 1, 4, 'BOBINA SAE 1008 1,50 X 1200,00', 0.3, 0, 5000, 1500, 0, 12, 180),
       (2, 90931, 1, 2, 11, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 0.13, 0, 5000, 650, 0, 12, 78),
       (1, 90932, 1, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 0.16, 0, 5000, 800, 0, 12, 96);

INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
                       Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo,
                       Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta,
                       Data_Inclusao, ID_Resp_Inclusao, Observacao_Titulo, Nao_Transferir_para_Banco)
VALUES (90931, 1, 1, 9691, NULL, '00090931', '01', '1', 90931, '2026-08-17 00:00:00', '2026-09-16 00:00:00', 1, 1500.00, 1500.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-08-17 10:00:00', 1, 'Nota fiscal 90931', 'N'),
       (90932, 1, 1, 9691, NULL, '00090931', '02', '1', 90931, '2026-08-17 00:00:00', '2026-10-16 00:00:00', 1, 1500.00, 1500.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-08-17 10:00:00', 1, 'Nota fiscal 90931', 'N'),
       (90933, 2, 1, 9692, NULL, '00090931', '01', '1', 90931, '2026-08-17 00:00:00', '2026-09-16 00:00:00', 1, 650.00, 650.00,
        0, 0, 0, 0, 0, '', 2, 2, '2026-08-17 10:10:00', 1, 'Nota fiscal 90931 da filial', 'N'),
       (90934, 1, 1, 9693, NULL, '00090932', '01', '1', 90932, '2026-08-18 00:00:00', '2026-09-17 00:00:00', 1, 800.00, 800.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-08-18 10:00:00', 1, 'Nota fiscal 90932', 'N'),
       (90935, 1, 1, 9691, NULL, '00090935', '01', '1', 90935, '2026-08-19 00:00:00', '2026-09-18 00:00:00', 1, 300.00, 300.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-08-19 10:00:00', 1, 'Sem nota fiscal', 'N'),
       (90936, 1, 5, 9691, NULL, '00090936', '01', '1', 90933, '2026-08-19 00:00:00', '2026-09-18 00:00:00', 1, 120.00, 120.00,
        0, 0, 0, 0, 0, '', 1, 3, '2026-08-19 10:00:00', 1, 'Devolução de sucata', 'N'),
       (90937, 1, 1, 9691, NULL, '00090933', '01', '1', 90933, '2026-08-19 00:00:00', '2026-09-19 00:00:00', 1, 420.00, 420.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-08-19 10:00:00', 1, 'Nota fiscal 90933', 'N');
